#include "core/settings_store_tests.h"

#include <functional>

#include "base/exceptions.h"
#include "cfg/image_set_list.h"
#include "core/store_fixture.h"
#include "saver/f_extras.h"
#include "store/scr_registry.h"
#include "store/store_layout.h"

namespace lumivane {
namespace {

using store::ImageSetKey;
using Entries = std::vector<std::string>;

void PutCoasts(RegistryBackend& r) {
  PutEntries(r, store::kImageSetsKey, {"Coasts*by Quillmere=coasts\\credits", "Empty=", "Missing=m\\c"});
  PutEntries(r, ImageSetKey("Coasts"),
             {"Dunes*A. Berg=c\\dunes1", "Cliffs=c\\cliffs0", "Bay*=c\\bay5", "Pano*P=c\\pano_1"});
  PutEntries(r, ImageSetKey("Empty"), {});
}

// The new set's key is the deleted one's when their names differ in case alone, in any script:
// Apply keeps it, with the new set's pictures and record.
TEST_P(CatalogueOnStore, ASetDeletedAndMadeAgainUnderItsNameInAnyCaseKeepsTheKey) {
  const auto made = [](const std::string& name, const std::string& link, const std::string& title) {
    auto set = std::make_unique<ImageSet>();
    set->Name = name;
    set->Imported = ImportedSetRecord{"D:\\Photos", false, "", link};
    set->Pics.push_back(std::make_unique<Pic>(Pic{title, "", link + "\\" + title, true}));
    return set;
  };
  const std::pair<const char*, const char*> names[] = {{"Trip", "trip"}, {"Über", "über"}, {"Фото", "ФОТО"}};
  for (const auto& [old, again] : names) {
    SCOPED_TRACE(again);
    {
      TImageSetList list(R().Backend());
      list.AddSet(made(old, "Folders\\1", "a"));
      list.Save();
    }
    {
      TImageSetList list(R().Backend());
      list.DeleteSet(0);
      list.AddSet(made(again, "Folders\\2", "b"));
      list.Save();
    }
    TImageSetList list(R().Backend());
    ASSERT_EQ(list.Sets.size(), 1u);
    EXPECT_EQ(list.SetName(0), again);
    ASSERT_EQ(list.PictureCount(0), 1);
    EXPECT_EQ(list.PictureFile(0, 0), "Folders\\2\\b");
    ASSERT_NE(list.ImportedRecord(0), nullptr);
    EXPECT_EQ(list.ImportedRecord(0)->link, "Folders\\2");
    list.DeleteSet(0);
    list.Save();
  }
}

TEST_P(CatalogueOnStore, LoadsEverySetWithItsPicturesInStoredOrder) {
  PutCoasts(R().Backend());
  TImageSetList list(R().Backend());
  ASSERT_EQ(list.Sets.size(), 3u);
  EXPECT_EQ(list.SetName(0), "Coasts");
  EXPECT_EQ(list.Sets[0]->Note, "by Quillmere");
  EXPECT_EQ(list.SetCreditsPicture(0), "coasts\\credits");
  EXPECT_EQ(list.SetCreditsPicture(1), "");
  EXPECT_EQ(list.PictureCount(1), 0);
  EXPECT_EQ(list.PictureCount(2), 0);

  struct Expected {
    const char* title;
    const char* credits;
    const char* file;
    bool enabled;
  } const expected[] = {{"Dunes", "A. Berg", "c\\dunes", true},
                        {"Cliffs", "", "c\\cliffs", false},
                        {"Bay", "", "c\\bay", true},
                        {"Pano", "P", "c\\pano_", true}};
  ASSERT_EQ(list.PictureCount(0), 4);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(list.PictureTitle(0, i), expected[i].title);
    EXPECT_EQ(list.PictureCredits(0, i), expected[i].credits);
    EXPECT_EQ(list.PictureFile(0, i), expected[i].file);
    EXPECT_EQ(list.PictureEnabled(0, i), expected[i].enabled);
  }
  // A set without a key gets one, holding "count" 0.
  const auto count = R().GetRaw(ImageSetKey("Missing"), "count");
  ASSERT_TRUE(count);
  EXPECT_EQ(count->kind, RegKind::DWord);
  EXPECT_EQ(count->data, DWordValue(0).data);
}

TEST_P(CatalogueOnStore, EditedOrderAndFlagsSurviveSaveAndLoad) {
  PutCoasts(R().Backend());
  {
    TImageSetList list(R().Backend());
    list.SetPictureEnabled(0, 0, false);
    list.SetPictureEnabled(0, 1, true);
    list.MovePicture(0, 2, 0);  // the third picture first
    list.Save();
  }
  EXPECT_EQ(StoredEntries(R().Backend(), ImageSetKey("Coasts")),
            (Entries{"Bay=c\\bay1", "Dunes*A. Berg=c\\dunes0", "Cliffs=c\\cliffs1", "Pano*P=c\\pano_1"}));
  TImageSetList again(R().Backend());
  EXPECT_EQ(again.PictureTitle(0, 0), "Bay");
  EXPECT_FALSE(again.PictureEnabled(0, 1));
  EXPECT_TRUE(again.PictureEnabled(0, 2));
  // The catalogue itself is never written.
  EXPECT_EQ(StoredEntries(R().Backend(), store::kImageSetsKey),
            (Entries{"Coasts*by Quillmere=coasts\\credits", "Empty=", "Missing=m\\c"}));
}

TEST_P(CatalogueOnStore, EntryThatIsEmptyOrEndsInNoDigitStopsTheLoad) {
  struct Case {
    const char* what;
    Entries entries;
    int count;
    const char* message;
  } const cases[] = {
      {"count beyond the entries", {"A=a1"}, 2, "'' is not a valid integer value"},
      {"flag not a digit", {"A=a1", "B=bx"}, 2, "'x' is not a valid integer value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    R().DeleteTree("Software\\Morvanta");
    PutEntries(R().Backend(), store::kImageSetsKey, {"S="});
    PutEntries(R().Backend(), ImageSetKey("S"), c.entries);
    PutNumber(R().Backend(), ImageSetKey("S"), "count", c.count);
    try {
      TImageSetList list(R().Backend());
      ADD_FAILURE() << "loaded";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

TEST_P(CatalogueOnStore, WrongTypedCountReadsAsNoSets) {
  R().SetRaw(store::kImageSetsKey, "count", SzValue("2"));
  TImageSetList list(R().Backend());
  EXPECT_TRUE(list.Sets.empty());
  EXPECT_EQ(R().GetRaw(store::kImageSetsKey, "count")->kind, RegKind::DWord);
}

TEST_P(CatalogueOnStore, SaveFollowsTheStoredCounts) {
  PutCoasts(R().Backend());
  TImageSetList list(R().Backend());
  list.SetPictureEnabled(0, 1, true);
  // A count that shrank since loading: the pictures beyond it are not written.
  PutNumber(R().Backend(), ImageSetKey("Coasts"), "count", 1);
  list.Save();
  EXPECT_EQ(StoredEntries(R().Backend(), ImageSetKey("Coasts")), (Entries{"Dunes*A. Berg=c\\dunes1"}));
  EXPECT_EQ(TScrRegistry(R().Backend(), ImageSetKey("Coasts")).ScrReadString("2", "?"), "Cliffs=c\\cliffs0");
  // A count that grew: Save reaches beyond the list in memory.
  PutNumber(R().Backend(), ImageSetKey("Coasts"), "count", 5);
  EXPECT_THROW(list.Save(), EListError);
  PutNumber(R().Backend(), ImageSetKey("Coasts"), "count", 4);
  PutNumber(R().Backend(), store::kImageSetsKey, "count", 4);
  try {
    list.Save();
    ADD_FAILURE() << "saved";
  } catch (const EListError& e) {
    EXPECT_EQ(e.Message(), "List index out of bounds (3)");
  }
}

TEST_P(CatalogueOnStore, SetWithoutANameHasNoPicturesAndNoKey) {
  // An empty name comes from an entry that starts with "=" or "*", or from a "count" beyond the
  // entries. Its key's path would be the catalogue key itself, whose set entries are no pictures.
  struct Case {
    const char* what;
    Entries catalogue;
    int count;
  } const cases[] = {
      {"entry starting with =", {"=c\\credits1", "Real=r1"}, 2},
      {"entry starting with *", {"*note=c1", "Real=r1"}, 2},
      {"count beyond the entries", {"Real=r5"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    R().DeleteTree("Software\\Morvanta");
    PutEntries(R().Backend(), store::kImageSetsKey, c.catalogue);
    PutNumber(R().Backend(), store::kImageSetsKey, "count", c.count);
    PutEntries(R().Backend(), ImageSetKey("Real"), {"P=p1"});
    const Entries before = StoredEntries(R().Backend(), store::kImageSetsKey);
    TImageSetList list(R().Backend());
    ASSERT_EQ(list.Sets.size(), 2u);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(list.PictureCount(i), list.SetName(i) == "Real" ? 1 : 0) << i;
    }
    list.Save();
    // The catalogue's own entries are as they were: nothing wrote them as pictures.
    EXPECT_EQ(StoredEntries(R().Backend(), store::kImageSetsKey), before);
    EXPECT_EQ(StoredEntries(R().Backend(), ImageSetKey("Real")), (Entries{"P=p1"}));
  }
}

TEST_P(CatalogueOnStore, HugeCountReadsNoFurtherThanTheValuesTheKeyHolds) {
  PutEntries(R().Backend(), store::kImageSetsKey, {"Real=", "Other="});
  PutNumber(R().Backend(), store::kImageSetsKey, "count", 2000000000);
  PutEntries(R().Backend(), ImageSetKey("Real"), {"A=a1", "B=b0"});
  PutEntries(R().Backend(), ImageSetKey("Other"), {"C=c1"});
  {
    TImageSetList list(R().Backend());
    // Three values: "count" and two entries. The third entry would be the first missing one; a
    // count so far beyond the values is not believed, so it reads as empty and is not stored.
    ASSERT_EQ(list.Sets.size(), 3u);
    EXPECT_EQ(list.SetName(2), "");
    EXPECT_EQ(list.PictureCount(0), 2);
    EXPECT_EQ(list.PictureCount(1), 1);
    EXPECT_EQ(list.PictureCount(2), 0);
    list.SetPictureEnabled(0, 1, true);
    list.Save();
  }
  EXPECT_FALSE(R().GetRaw(store::kImageSetsKey, "3"));
  EXPECT_EQ(TScrRegistry(R().Backend(), ImageSetKey("Real")).ScrReadString("2", "?"), "B=b1");
}

TEST_P(CatalogueOnStore, HugeCountOfASetEndsTheLoadWithTheConversionError) {
  // The first missing entry reads as empty, which the catalogue cannot convert (as for any count
  // beyond the entries); the load ends at once and stores nothing.
  PutEntries(R().Backend(), store::kImageSetsKey, {"Real="});
  PutEntries(R().Backend(), ImageSetKey("Real"), {"A=a1", "B=b0"});
  PutNumber(R().Backend(), ImageSetKey("Real"), "count", 2000000000);
  EXPECT_THROW(TImageSetList list(R().Backend()), EConvertError);
  EXPECT_FALSE(R().GetRaw(ImageSetKey("Real"), "3"));
}

void PutGeneral(RegistryBackend& r) {
  PutText(r, store::kGeneralKey, "Root", "C:\\Sets\\");
  PutText(r, store::kGeneralKey, "CurrentImageSet", "Coasts");
  PutNumber(r, store::kGeneralKey, "PanSpeed", 40);
  PutNumber(r, store::kGeneralKey, "ImageSpeed", 61);
  PutNumber(r, store::kGeneralKey, "StretchScr", 5);
  PutNumber(r, store::kGeneralKey, "ShowCaptions", 0);
}

TEST_P(SaverExtrasOnStore, ReadsSixValuesAndTheEnabledEntriesUnchanged) {
  PutGeneral(R().Backend());
  PutEntries(R().Backend(), ImageSetKey("Coasts"),
             {"A*c=a1", "B=b0", "", "P*x*y=p_1", "Q=q5", "1"});
  PutNumber(R().Backend(), ImageSetKey("Coasts"), "count", 7);  // the seventh is missing
  TExtras extras(R().Backend());
  extras.ReadRegistry();
  EXPECT_EQ(extras.Values.Root, "C:\\Sets\\");
  EXPECT_EQ(extras.Values.CurrentImageSet, "Coasts");
  EXPECT_EQ(extras.Values.Slideshow.PanSpeed, 40);
  EXPECT_EQ(extras.Values.Slideshow.ImageSpeed, 61);
  EXPECT_TRUE(extras.Values.Slideshow.StretchScr);
  EXPECT_FALSE(extras.Values.Slideshow.ShowCaptions);
  const Entries expected{"A*c=a1", "P*x*y=p_1", "1"};
  EXPECT_EQ(extras.EnabledEntries, expected);
  extras.ReadRegistry();
  EXPECT_EQ(extras.EnabledEntries, expected);
  // What the saver does not read stays absent.
  EXPECT_FALSE(R().GetRaw(store::kGeneralKey, "WallpaperDelay"));
  EXPECT_FALSE(R().GetRaw(store::kGeneralKey, "Virgin"));
}

// "AllMonitors": on unless stored as a DWORD 0; a missing one (a store of an earlier version), or
// one of another kind, reads as on and is stored as 1.
TEST_P(SaverExtrasOnStore, EveryMonitorIsOnUnlessStoredOff) {
  struct Case {
    const char* what;
    std::function<void()> store;
    bool on;
    std::uint32_t after;
  } const cases[] = {
      // Missing comes first: the others store it.
      {"missing", [] {}, true, 1},
      {"off", [this] { PutNumber(R().Backend(), store::kGeneralKey, "AllMonitors", 0); }, false, 0},
      {"on", [this] { PutNumber(R().Backend(), store::kGeneralKey, "AllMonitors", 1); }, true, 1},
      {"a text", [this] { PutText(R().Backend(), store::kGeneralKey, "AllMonitors", "0"); }, true, 1},
  };
  PutGeneral(R().Backend());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.store();
    TExtras extras(R().Backend());
    extras.ReadRegistry();
    EXPECT_EQ(extras.Values.Slideshow.AllMonitors, c.on);
    EXPECT_EQ(R().GetRaw(store::kGeneralKey, "AllMonitors")->data, DWordValue(c.after).data);
  }
}

TEST_P(SaverExtrasOnStore, EmptyOrMissingSetGivesNoEntries) {
  {
    TExtras extras(R().Backend());
    extras.EnabledEntries.push_back("stale=s1");
    extras.ReadRegistry();
    EXPECT_TRUE(extras.EnabledEntries.empty());
    EXPECT_FALSE(R().KeyExists(store::kImageSetsKey));
    // The values read exist afterwards, with their kinds.
    EXPECT_EQ(R().GetRaw(store::kGeneralKey, "Root")->kind, RegKind::Sz);
    EXPECT_EQ(R().GetRaw(store::kGeneralKey, "ImageSpeed")->data, DWordValue(0).data);
  }
  PutText(R().Backend(), store::kGeneralKey, "CurrentImageSet", "Nowhere");
  TExtras extras(R().Backend());
  extras.ReadRegistry();
  EXPECT_TRUE(extras.EnabledEntries.empty());
  EXPECT_EQ(R().GetRaw(ImageSetKey("Nowhere"), "count")->data, DWordValue(0).data);
}

TEST_P(SaverExtrasOnStore, AHugeCountReadsOnlyTheEntriesTheSetHoldsAndStoresNothing) {
  PutGeneral(R().Backend());
  PutEntries(R().Backend(), ImageSetKey("Coasts"), {"A=a1", "B=b0", "C=c1"});
  PutNumber(R().Backend(), ImageSetKey("Coasts"), "count", 2000000000);
  TExtras extras(R().Backend());
  extras.ReadRegistry();
  EXPECT_EQ(extras.EnabledEntries, (Entries{"A=a1", "C=c1"}));
  EXPECT_FALSE(R().GetRaw(ImageSetKey("Coasts"), "4"));
  EXPECT_FALSE(R().GetRaw(ImageSetKey("Coasts"), "2000000000"));
}

TEST_P(SaverExtrasOnStore, WriteStoresTheSixValuesAndNothingElse) {
  PutGeneral(R().Backend());
  PutNumber(R().Backend(), store::kGeneralKey, "WallpaperDelay", 3);
  PutText(R().Backend(), store::kGeneralKey, "LastWallpaperChange", "01/02/2026");
  TExtras extras(R().Backend());
  extras.ReadRegistry();
  extras.Values.Slideshow.ImageSpeed = 75;
  extras.Values.Slideshow.PanSpeed = 1;
  extras.Values.Slideshow.StretchScr = false;
  extras.Values.Slideshow.ShowCaptions = true;
  extras.Values.Slideshow.AllMonitors = false;
  extras.WriteRegistry();

  TScrRegistry general(R().Backend(), store::kGeneralKey);
  EXPECT_EQ(general.ScrReadString("Root", "?"), "C:\\Sets\\");
  EXPECT_EQ(general.ScrReadString("CurrentImageSet", "?"), "Coasts");
  EXPECT_EQ(R().GetRaw(store::kGeneralKey, "ImageSpeed")->data, DWordValue(75).data);
  EXPECT_EQ(R().GetRaw(store::kGeneralKey, "PanSpeed")->data, DWordValue(1).data);
  EXPECT_EQ(R().GetRaw(store::kGeneralKey, "StretchScr")->data, DWordValue(0).data);
  EXPECT_EQ(R().GetRaw(store::kGeneralKey, "ShowCaptions")->data, DWordValue(1).data);
  EXPECT_EQ(R().GetRaw(store::kGeneralKey, "AllMonitors")->data, DWordValue(0).data);
  EXPECT_EQ(R().GetRaw(store::kGeneralKey, "WallpaperDelay")->data, DWordValue(3).data);
  EXPECT_EQ(general.ScrReadString("LastWallpaperChange", "?"), "01/02/2026");
  EXPECT_FALSE(R().GetRaw(store::kGeneralKey, "Virgin"));
  EXPECT_FALSE(R().GetRaw(store::kGeneralKey, "NextPicNo"));
}

}  // namespace
}  // namespace lumivane
