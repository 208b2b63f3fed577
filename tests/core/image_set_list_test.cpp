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

const char* const kRecords = "Software\\Morvanta\\Lumivane\\ImportedSets";

std::unique_ptr<ImageSet> MadeSet(const std::string& name, std::vector<std::string> titles, const std::string& link) {
  auto set = std::make_unique<ImageSet>();
  set->Name = name;
  set->Imported = ImportedSetRecord{"D:\\Photos\\" + name, true, "Me", link};
  for (const auto& title : titles) {
    set->Pics.push_back(std::make_unique<Pic>(Pic{title, "", link + "\\" + title, true}));
  }
  return set;
}

TEST_F(ImageSetListTest, AnAddedSetIsStoredWithItsCountEntriesAndRecord) {
  TImageSetList list(registry_);
  EXPECT_EQ(list.ImportedRecord(0), nullptr);  // installed sets have none
  EXPECT_EQ(list.AddSet(MadeSet("Trip", {"b", "a"}, "Folders\\1")), 3);
  list.SetPictureEnabled(3, 1, false);
  list.SetPictureEnabled(0, 0, false);
  list.Save();
  EXPECT_EQ(StoredEntries(registry_, store::kImageSetsKey),
            (std::vector<std::string>{"One=", "Two=", "Three=", "Trip="}));
  EXPECT_EQ(StoredEntries(registry_, ImageSetKey("Trip")),
            (std::vector<std::string>{"b=Folders\\1\\b1", "a=Folders\\1\\a0"}));
  EXPECT_EQ(StoredEntries(registry_, ImageSetKey("One"))[0], "a=a0");
  const auto record = ReadImportedSet(registry_, "Trip");
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->folder, "D:\\Photos\\Trip");
  EXPECT_TRUE(record->includeSubFolders);
  EXPECT_EQ(record->credits, "Me");
  EXPECT_EQ(record->link, "Folders\\1");

  // Loaded again, the set is an imported one; a further Save changes nothing.
  TImageSetList again(registry_);
  ASSERT_NE(again.ImportedRecord(3), nullptr);
  EXPECT_EQ(again.ImportedRecord(3)->link, "Folders\\1");
  EXPECT_EQ(Titles(again, 3), "ba");
  EXPECT_FALSE(again.PictureEnabled(3, 1));
}

TEST_F(ImageSetListTest, ADeletedSetLosesItsKeyAndRecordAtSave) {
  {
    TImageSetList list(registry_);
    list.AddSet(MadeSet("Trip", {"a"}, "Folders\\1"));
    list.AddSet(MadeSet("Home", {"h"}, "Folders\\2"));
    list.Save();
  }
  TImageSetList list(registry_);
  list.DeleteSet(3);  // Trip
  list.DeleteSet(0);  // One, an installed set, as the catalogue allows
  EXPECT_EQ(list.SetName(0), "Two");
  ASSERT_EQ(list.DeletedRecords().size(), 1u);
  EXPECT_EQ(list.DeletedRecords()[0].link, "Folders\\1");
  EXPECT_TRUE(registry_.KeyExists(ImageSetKey("Trip")));  // nothing happens before Save
  list.Save();
  EXPECT_TRUE(list.DeletedRecords().empty());
  EXPECT_EQ(StoredEntries(registry_, store::kImageSetsKey), (std::vector<std::string>{"Two=", "Three=", "Home="}));
  EXPECT_FALSE(registry_.KeyExists(ImageSetKey("Trip")));
  EXPECT_FALSE(registry_.KeyExists(ImageSetKey("One")));
  EXPECT_FALSE(registry_.KeyExists(std::string(kRecords) + "\\Trip"));
  EXPECT_TRUE(ReadImportedSet(registry_, "Home").has_value());
  EXPECT_EQ(StoredEntries(registry_, ImageSetKey("Home")), (std::vector<std::string>{"h=Folders\\2\\h1"}));
}

TEST_F(ImageSetListTest, ASetDeletedAndMadeAgainUnderItsNameKeepsItsKey) {
  {
    TImageSetList list(registry_);
    list.AddSet(MadeSet("Trip", {"a", "b"}, "Folders\\1"));
    list.Save();
  }
  TImageSetList list(registry_);
  list.DeleteSet(3);
  list.AddSet(MadeSet("trip", {"c"}, "Folders\\2"));
  ASSERT_EQ(list.AddedRecords().size(), 1u);
  EXPECT_EQ(list.AddedRecords()[0].link, "Folders\\2");
  list.Save();
  EXPECT_TRUE(list.AddedRecords().empty());
  EXPECT_EQ(StoredEntries(registry_, store::kImageSetsKey), (std::vector<std::string>{"One=", "Two=", "Three=", "trip="}));
  EXPECT_EQ(StoredEntries(registry_, ImageSetKey("trip")), (std::vector<std::string>{"c=Folders\\2\\c1"}));
  ASSERT_TRUE(ReadImportedSet(registry_, "Trip").has_value());
  EXPECT_EQ(ReadImportedSet(registry_, "Trip")->link, "Folders\\2");
}

TEST_F(ImageSetListTest, ReplacedPicturesAreStoredWithTheirCountAndTheCatalogueStaysAsItWas) {
  TImageSetList list(registry_);
  PicList pics;
  for (const char* t : {"x", "y", "z", "w"}) pics.push_back(std::make_unique<Pic>(Pic{t, "c", t, true}));
  list.ReplacePictures(1, std::move(pics));
  // The catalogue was changed behind the list's back: with its shape unchanged, Save does not
  // write it.
  PutText(registry_, store::kImageSetsKey, "1", "Renamed=");
  list.Save();
  EXPECT_EQ(StoredEntries(registry_, ImageSetKey("Two")),
            (std::vector<std::string>{"x*c=x1", "y*c=y1", "z*c=z1", "w*c=w1"}));
  EXPECT_EQ(StoredEntries(registry_, store::kImageSetsKey), (std::vector<std::string>{"Renamed=", "Two=", "Three="}));
  // Fewer pictures than stored: the count follows.
  PicList one;
  one.push_back(std::make_unique<Pic>(Pic{"v", "", "v", false}));
  list.ReplacePictures(1, std::move(one));
  list.Save();
  EXPECT_EQ(StoredEntries(registry_, ImageSetKey("Two")), (std::vector<std::string>{"v=v0"}));
}

}  // namespace
}  // namespace lumivane
