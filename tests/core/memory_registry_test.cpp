#include "store/memory_registry.h"

#include <gtest/gtest.h>

#include "base/exceptions.h"
#include "core/registry_contract.h"
#include "core/settings_store_tests.h"
#include "store/scr_registry.h"

namespace lumivane {
namespace {

class MemoryUnderTest : public RegistryUnderTest {
 public:
  RegistryBackend& Backend() override { return registry_; }
  void SetRaw(const std::string& path, const std::string& name, const RegValue& value) override {
    registry_.Set(path, name, value);
  }
  std::optional<RegValue> GetRaw(const std::string& path, const std::string& name) override {
    return registry_.Get(path, name);
  }
  bool KeyExists(const std::string& path) override { return registry_.KeyExists(path); }
  void DeleteTree(const std::string& path) override { registry_.DeleteTree(path); }

 private:
  MemoryRegistry registry_;
};

const RegistryMaker kMemory{"Memory", [] { return std::make_unique<MemoryUnderTest>(); }};
INSTANTIATE_TEST_SUITE_P(Backends, RegistryContract, ::testing::Values(kMemory), RegistryMakerName);
INSTANTIATE_TEST_SUITE_P(Backends, CatalogueOnStore, ::testing::Values(kMemory), RegistryMakerName);
INSTANTIATE_TEST_SUITE_P(Backends, SaverExtrasOnStore, ::testing::Values(kMemory), RegistryMakerName);

TEST(MemoryRegistry, RefusedWritesLeaveTheOldValue) {
  MemoryRegistry registry;
  registry.Set("K", "Root", SzValue("old"));
  registry.SetReadOnly("K", true);
  TScrRegistry reg(registry, "K");
  reg.ScrWriteString("Root", "new");
  EXPECT_THROW(reg.WriteString("Root", "new"), ERegistryException);
  EXPECT_EQ(reg.ScrReadString("Root", "d"), "old");
  // A missing value still reads as its default, even where it cannot be stored back.
  EXPECT_EQ(reg.ScrReadInteger("count", 3), 3);
  EXPECT_FALSE(registry.Get("K", "count"));
}

TEST(MemoryRegistry, KeyThatCannotBeCreatedReadsDefaultsAndRaisesOnWrite) {
  MemoryRegistry registry;
  registry.SetLocked("Software", true);
  TScrRegistry reg(registry, "Software\\Morvanta\\Lumivane\\General");
  EXPECT_FALSE(reg.ScrOpenKey());
  EXPECT_EQ(reg.ScrReadString("Root", "r"), "r");
  EXPECT_EQ(reg.ScrReadInteger("PanSpeed", 5), 5);
  EXPECT_NO_THROW(reg.ScrWriteInteger("PanSpeed", 1));
  EXPECT_THROW(reg.WriteInteger("PanSpeed", 1), ERegistryException);
  EXPECT_FALSE(registry.KeyExists("Software\\Morvanta"));
}

}  // namespace
}  // namespace lumivane
