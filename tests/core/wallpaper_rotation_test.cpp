#include "wpr/wallpaper_rotation.h"

#include <gtest/gtest.h>

#include "base/exceptions.h"
#include "core/registry_contract.h"
#include "core/store_fixture.h"
#include "core/jpeg_memory_limit.h"
#include "core/test_files.h"
#include "picture/wallpaper_bitmap.h"
#include "store/fake_system_settings.h"
#include "store/memory_registry.h"
#include "store/scr_registry.h"
#include "store/store_layout.h"

namespace lumivane {
namespace {

const CivilDate kToday{2026, 12, 16};

// A store with the set "Shore": three pictures the changer may use (colour, grey, odd_width,
// told apart by their bitmaps), and entries it must pass over.
class WallpaperRotationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    system_.windowsDirectory = folder_.File("windows");
    std::filesystem::create_directories(system_.windowsDirectory);
    system_.shortDateFormat = "dd.MM.yyyy";
    system_.SetProfile("win.ini", "Desktop", "Wallpaper", "C:\\photo.bmp");
    PutText(registry_, store::kGeneralKey, "Root", FixtureRoot());
    PutText(registry_, store::kGeneralKey, "CurrentImageSet", "Shore");
    PutEntries(registry_, store::ImageSetKey("Shore"),
               {"Off=colour0", "Colour*c=colour1", "Pano=colour_1", "", "Grey=grey1", "Odd=odd_width1"});
  }

  void Run() { RunWallpaperRotation(registry_, system_, kToday); }
  std::string Bitmap() const { return WallpaperBitmapPath(system_.windowsDirectory); }
  // Which picture the bitmap shows: "colour", "grey" or "odd_width".
  std::string Shown() const {
    const auto b = ReadBmp(Bitmap());
    if (b.width == 33) return "odd_width";
    if (b.width == 227) return b.bits == 8 ? "grey" : "colour";
    return b.width == 0 ? "none" : "other";
  }
  std::optional<RegValue> General(const std::string& name) { return registry_.Get(store::kGeneralKey, name); }
  std::int32_t Number(const std::string& name) { return TScrRegistry(registry_, store::kGeneralKey).ScrReadInteger(name, -99); }
  std::string Text(const std::string& name) { return TScrRegistry(registry_, store::kGeneralKey).ScrReadString(name, "?"); }

  ScratchFolder folder_;
  MemoryRegistry registry_;
  FakeSystemSettings system_;
};

TEST_F(WallpaperRotationTest, FirstRunShowsTheFirstEligiblePicture) {
  Run();
  EXPECT_EQ(Shown(), "colour");
  EXPECT_EQ(system_.deskWallpaper, Bitmap());
  EXPECT_EQ(Number("NextPicNo"), 2);
  EXPECT_EQ(Text("LastWallpaperChange"), "16.12.2026");
  EXPECT_EQ(Number("WallpaperDelay"), 0);
}

TEST_F(WallpaperRotationTest, RotationWrapsAroundTheEligiblePictures) {
  struct Case {
    std::int32_t next;
    const char* shown;
    std::int32_t stored;
  } const cases[] = {{2, "grey", 3}, {3, "odd_width", 4}, {4, "colour", 2}, {0, "colour", 2}, {-5, "colour", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.next);
    PutNumber(registry_, store::kGeneralKey, "NextPicNo", c.next);
    Run();
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(Number("NextPicNo"), c.stored);
  }
}

TEST_F(WallpaperRotationTest, ChangesOnlyWhenThePeriodHasPassed) {
  struct Case {
    std::int32_t delay;
    const char* last;
    bool changed;
  } const cases[] = {
      {0, "16.12.2026", true},  {0, "17.12.2026", false}, {1, "16.12.2026", false},
      {1, "15.12.2026", true},  {7, "10.12.2026", false}, {7, "09.12.2026", true},
      {10, "19.11.2026", false}, {10, "18.11.2026", true},
      // A time of day counts: six days and a minute are not yet seven days.
      {6, "10.12.2026 23:59", false}, {6, "09.12.2026 23:59", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.delay) + " " + c.last);
    PutNumber(registry_, store::kGeneralKey, "WallpaperDelay", c.delay);
    PutText(registry_, store::kGeneralKey, "LastWallpaperChange", c.last);
    PutNumber(registry_, store::kGeneralKey, "NextPicNo", 1);
    Run();
    EXPECT_EQ(Number("NextPicNo"), c.changed ? 2 : 1);
    EXPECT_EQ(Text("LastWallpaperChange"), c.changed ? "16.12.2026" : c.last);
  }
}

TEST_F(WallpaperRotationTest, NeverChangesButCreatesTheValuesItRead) {
  for (std::int32_t delay : {-1, 11, -2}) {
    SCOPED_TRACE(delay);
    registry_.DeleteTree("Software\\Morvanta\\Lumivane\\General");
    PutNumber(registry_, store::kGeneralKey, "WallpaperDelay", delay);
    Run();
    EXPECT_EQ(Text("LastWallpaperChange"), "01/01/2000");
    EXPECT_TRUE(General("Root"));
    EXPECT_TRUE(General("CurrentImageSet"));
    EXPECT_FALSE(General("NextPicNo"));
    EXPECT_EQ(system_.deskWallpaperCalls, 0);
  }
}

TEST_F(WallpaperRotationTest, NoWallpaperOnTheDesktopMeansNothingIsReadOrWritten) {
  for (const char* wallpaper : {"(None)", "(anything"}) {
    registry_.DeleteTree("Software\\Morvanta\\Lumivane\\General");
    system_.SetProfile("win.ini", "Desktop", "Wallpaper", wallpaper);
    Run();
    EXPECT_FALSE(registry_.KeyExists(store::kGeneralKey)) << wallpaper;
    EXPECT_EQ(system_.deskWallpaperCalls, 0);
  }
}

TEST_F(WallpaperRotationTest, NoEligiblePictureChangesNothing) {
  PutEntries(registry_, store::ImageSetKey("Shore"), {"Pano=colour_1", "Off=colour0", "", "1"});
  PutNumber(registry_, store::kGeneralKey, "NextPicNo", 3);
  PutText(registry_, store::kGeneralKey, "LastWallpaperChange", "01.12.2026");
  Run();
  EXPECT_EQ(Number("NextPicNo"), 3);
  EXPECT_EQ(Text("LastWallpaperChange"), "01.12.2026");
  EXPECT_EQ(system_.deskWallpaperCalls, 0);
  // An empty current set: no set key is read.
  PutText(registry_, store::kGeneralKey, "CurrentImageSet", "");
  registry_.DeleteTree(store::kImageSetsKey);
  Run();
  EXPECT_FALSE(registry_.KeyExists(store::kImageSetsKey));
}

TEST_F(WallpaperRotationTest, StoredDayThatIsNotADateStopsTheRun) {
  PutText(registry_, store::kGeneralKey, "LastWallpaperChange", "12/16/2026");
  PutNumber(registry_, store::kGeneralKey, "NextPicNo", 2);
  try {
    Run();
    FAIL() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'12/16/2026' is not a valid date and time");
  }
  EXPECT_EQ(Number("NextPicNo"), 2);
  EXPECT_EQ(system_.deskWallpaperCalls, 0);
}

TEST_F(WallpaperRotationTest, DefaultDayReadsAsTheFirstOfJanuary2000InEveryFormat) {
  for (const char* format : {"yyyy-MM-dd", "yyyy/MM/dd", "dd.MM.yyyy", "M/d/yyyy"}) {
    SCOPED_TRACE(format);
    registry_.DeleteTree("Software\\Morvanta\\Lumivane\\General");
    PutText(registry_, store::kGeneralKey, "Root", FixtureRoot());
    PutText(registry_, store::kGeneralKey, "CurrentImageSet", "Shore");
    PutNumber(registry_, store::kGeneralKey, "WallpaperDelay", 10);
    system_.shortDateFormat = format;
    EXPECT_NO_THROW(Run());
    EXPECT_EQ(Number("NextPicNo"), 2);
    EXPECT_EQ(Text("LastWallpaperChange"), FormatShortDate(kToday, format));
  }
}

TEST_F(WallpaperRotationTest, PictureThatCannotBeConvertedIsPassedOver) {
  PutEntries(registry_, store::ImageSetKey("Shore"), {"Gone=missing1", "Bad=not_a_jpeg1", "Grey=grey1"});
  Run();
  EXPECT_EQ(Shown(), "none");
  EXPECT_EQ(system_.deskWallpaperCalls, 0);
  EXPECT_EQ(Number("NextPicNo"), 2);
  EXPECT_EQ(Text("LastWallpaperChange"), "16.12.2026");
  Run();  // due again (period 0): the next picture cannot be converted either
  Run();
  EXPECT_EQ(Shown(), "grey");
  EXPECT_EQ(Number("NextPicNo"), 4);
}

// Unattended at logon, the changer passes over a picture for which memory runs out as over any
// that cannot be converted: the wallpaper stays as it was, byte for byte, and the next change
// comes with the next picture.
TEST_F(WallpaperRotationTest, PictureForWhichMemoryRunsOutIsPassedOverAndTheWallpaperStays) {
  PutEntries(registry_, store::ImageSetKey("Shore"), {"Colour=colour1", "Flower=photo_flower1", "Grey=grey1"});
  Run();
  ASSERT_EQ(Shown(), "colour");
  const std::string before = ReadWholeFile(Bitmap());
  {
    const JpegMemoryLimit limit("1");
    EXPECT_NO_THROW(Run());
  }
  EXPECT_EQ(ReadWholeFile(Bitmap()), before);
  EXPECT_EQ(system_.deskWallpaperCalls, 1);
  // Nothing beside it: no temporary of the write that could not be made (the folder that holds
  // the file, also where "\\" is no separator).
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(Bitmap()).parent_path())) {
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
  }
  EXPECT_EQ(Number("NextPicNo"), 3);
  EXPECT_EQ(Text("LastWallpaperChange"), "16.12.2026");
  Run();
  EXPECT_EQ(Shown(), "grey");
}

TEST_F(WallpaperRotationTest, HugeCountReadsNoFurtherThanTheValuesTheSetHolds) {
  PutNumber(registry_, store::ImageSetKey("Shore"), "count", 2000000000);
  Run();
  EXPECT_EQ(Shown(), "colour");
  EXPECT_EQ(Number("NextPicNo"), 2);
  // Seven values ("count" and six entries): the seventh entry is read as missing, not stored.
  EXPECT_FALSE(registry_.Get(store::ImageSetKey("Shore"), "7"));
  EXPECT_FALSE(registry_.Get(store::ImageSetKey("Shore"), "8"));
}

TEST_F(WallpaperRotationTest, NoWindowsDirectoryIsAFailedWrite) {
  // GetWindowsDirectoryA failed: the bitmap's path would be "\Lumivane.bmp" on the current drive.
  system_.windowsDirectory = "";
  Run();
  EXPECT_EQ(system_.deskWallpaperCalls, 0);
  EXPECT_FALSE(std::filesystem::exists("\\Lumivane.bmp"));
  EXPECT_FALSE(std::filesystem::exists("/Lumivane.bmp"));
  // As for any picture that cannot be written, the rotation moves on.
  EXPECT_EQ(Number("NextPicNo"), 2);
  EXPECT_EQ(Text("LastWallpaperChange"), "16.12.2026");
}

TEST_F(WallpaperRotationTest, EveryFormatReadsBackTheDayItStored) {
  // Formats with names and literal text: the day written at one change is read at the next.
  for (const char* format : {"dd-MMM-yy", "d.M.yyyy 'г.'", "yyyy'年'M'月'd'日'", "dddd, MMMM d, yyyy"}) {
    SCOPED_TRACE(format);
    system_.shortDateFormat = format;
    PutNumber(registry_, store::kGeneralKey, "NextPicNo", 1);
    PutText(registry_, store::kGeneralKey, "LastWallpaperChange", "01/01/2000");
    RunWallpaperRotation(registry_, system_, {2026, 12, 15});
    EXPECT_EQ(Text("LastWallpaperChange"), FormatShortDate({2026, 12, 15}, format));
    EXPECT_NO_THROW(Run());
    EXPECT_EQ(Number("NextPicNo"), 3);
    EXPECT_EQ(Text("LastWallpaperChange"), FormatShortDate(kToday, format));
  }
}

}  // namespace
}  // namespace lumivane
