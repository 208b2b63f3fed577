#include "cfg/image_set_list.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/exceptions.h"
#include "core/store_fixture.h"
#include "store/memory_registry.h"
#include "store/store_layout.h"

namespace lumivane {
namespace {

using store::ImageSetKey;

class ImageSetListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PutEntries(registry_, store::kImageSetsKey, {"One=", "Two=", "Three="});
    PutEntries(registry_, ImageSetKey("One"), {"a=a1", "b=b1", "c=c1"});
    PutEntries(registry_, ImageSetKey("Two"), {"d=d0"});
    PutEntries(registry_, ImageSetKey("Three"), {"e=e0"});
  }
  MemoryRegistry registry_;
};

std::string Titles(const TImageSetList& list, int set) {
  std::string titles;
  for (int i = 0; i < list.PictureCount(set); ++i) titles += list.PictureTitle(set, i);
  return titles;
}

TEST_F(ImageSetListTest, MovePictureTakesOutAndPutsBackIn) {
  struct Case {
    int from;
    int to;
    const char* titles;
  } const cases[] = {{0, 2, "bca"}, {2, 0, "cab"}, {1, 1, "abc"}, {0, 1, "bac"}};
  for (const Case& c : cases) {
    TImageSetList list(registry_);
    list.MovePicture(0, c.from, c.to);
    EXPECT_EQ(Titles(list, 0), c.titles) << c.from << " to " << c.to;
  }
}

TEST_F(ImageSetListTest, IndexesOutsideTheirListRaiseTheListIndexError) {
  TImageSetList list(registry_);
  EXPECT_EQ(list.SetName(3), "");
  EXPECT_EQ(list.SetCreditsPicture(99), "");
  struct Case {
    const char* what;
    std::function<void()> call;
    long long index;
  } const cases[] = {
      {"negative set name", [&] { list.SetName(-1); }, -1},
      {"negative credits picture", [&] { list.SetCreditsPicture(-2); }, -2},
      {"picture count beyond the sets", [&] { list.PictureCount(3); }, 3},
      {"picture beyond its set", [&] { list.PictureTitle(1, 1); }, 1},
      {"negative picture", [&] { list.PictureFile(0, -1); }, -1},
      {"enable beyond the set", [&] { list.SetPictureEnabled(0, 3, true); }, 3},
      {"move from beyond", [&] { list.MovePicture(0, 3, 0); }, 3},
      {"move to beyond", [&] { list.MovePicture(0, 0, 3); }, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.call();
      ADD_FAILURE() << "no error";
    } catch (const EListError& e) {
      EXPECT_EQ(e.Index(), c.index);
      EXPECT_EQ(e.Message(), "List index out of bounds (" + std::to_string(c.index) + ")");
    }
  }
  EXPECT_EQ(Titles(list, 0), "abc");
}

TEST_F(ImageSetListTest, EmptyCatalogueHasNoSets) {
  MemoryRegistry empty;
  TImageSetList list(empty);
  EXPECT_TRUE(list.Sets.empty());
  EXPECT_EQ(list.SetName(0), "");
  EXPECT_THROW(list.PictureCount(0), EListError);
}

TEST_F(ImageSetListTest, FailedEntryWriteStopsTheSaveAtThatSet) {
  TImageSetList list(registry_);
  list.SetPictureEnabled(0, 0, false);
  list.SetPictureEnabled(1, 0, true);
  list.SetPictureEnabled(2, 0, true);
  registry_.SetReadOnly(ImageSetKey("Two"), true);
  try {
    list.Save();
    FAIL() << "saved";
  } catch (const ERegistryException& e) {
    EXPECT_EQ(e.Message(), "Failed to set data for '1'");
  }
  EXPECT_EQ(StoredEntries(registry_, ImageSetKey("One"))[0], "a=a0");
  EXPECT_EQ(StoredEntries(registry_, ImageSetKey("Two"))[0], "d=d0");
  EXPECT_EQ(StoredEntries(registry_, ImageSetKey("Three"))[0], "e=e0");
}

}  // namespace
}  // namespace lumivane
