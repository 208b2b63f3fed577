#include "saver/f_extras.h"

#include <gtest/gtest.h>

#include "base/exceptions.h"
#include "store/memory_registry.h"
#include "store/store_layout.h"

namespace lumivane {
namespace {

TEST(SaverExtras, ConstructedEmpty) {
  MemoryRegistry registry;
  TExtras extras(registry);
  EXPECT_EQ(extras.Values.Root, "");
  EXPECT_EQ(extras.Values.Slideshow.ImageSpeed, 0);
  EXPECT_FALSE(extras.Values.Slideshow.ShowCaptions);
  EXPECT_TRUE(extras.EnabledEntries.empty());
  EXPECT_FALSE(registry.KeyExists("Software"));
}

TEST(SaverExtras, OnlyTheCaptionsWriteReportsAFailure) {
  MemoryRegistry registry;
  registry.SetReadOnly(store::kGeneralKey, true);
  TExtras extras(registry);
  try {
    extras.WriteRegistry();
    FAIL() << "no error";
  } catch (const ERegistryException& e) {
    EXPECT_EQ(e.Message(), "Failed to set data for 'ShowCaptions'");
  }
}

TEST(SaverExtras, NextEntryWrapsToTheFirst) {
  MemoryRegistry registry;
  TExtras extras(registry);
  extras.EnabledEntries = {"a.jpg", "b.jpg", "c.jpg"};
  const struct {
    int index, next;
  } cases[] = {{-1, 0}, {0, 1}, {1, 2}, {2, 0}};
  for (const auto& c : cases) EXPECT_EQ(extras.NextEntryIndex(c.index), c.next) << c.index;
  extras.EnabledEntries = {"a.jpg"};
  EXPECT_EQ(extras.NextEntryIndex(0), 0);
}

}  // namespace
}  // namespace lumivane
