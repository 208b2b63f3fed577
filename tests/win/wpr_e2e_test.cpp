// The built Lumivane_wpr.exe against Wine's real registry, win.ini, regional settings and
// Windows directory.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include <cstdio>

#include "core/store_fixture.h"
#include "core/test_files.h"
#include "store/registry_win32.h"
#include "store/store_layout.h"
#include "win/run_program.h"
#include "win/system_values.h"
#include "win/unwritable_folder.h"

namespace lumivane {
namespace {

// The user's short date for today plus a number of days, as Windows itself writes it.
std::string ShortDate(int daysFromToday) {
  SYSTEMTIME st;
  GetLocalTime(&st);
  FILETIME ft;
  SystemTimeToFileTime(&st, &ft);
  ULARGE_INTEGER t{{ft.dwLowDateTime, ft.dwHighDateTime}};
  t.QuadPart += static_cast<long long>(daysFromToday) * 864000000000LL;
  ft = {t.LowPart, t.HighPart};
  FileTimeToSystemTime(&ft, &st);
  char text[80] = {};
  GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &st, nullptr, text, sizeof text);
  return text;
}

// The user's own place of the wallpaper bitmap, for when the Windows directory cannot take it.
std::string UserBitmap() {
  char dir[MAX_PATH] = {};
  SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, dir);
  return std::string(dir) + "\\Morvanta\\Lumivane\\Lumivane.bmp";
}

class WallpaperChanger : public ::testing::Test {
 protected:
  void SetUp() override {
    char format[80] = {};
    GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, format, sizeof format);
    oldFormat_ = format;
    oldWallpaper_ = Wallpaper();
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Morvanta");
    DeleteFileA(bitmap_.c_str());
    DeleteFileA(UserBitmap().c_str());
    SetFormat("dd.MM.yyyy");
    SetWallpaper("C:\\users\\Public\\photo.bmp");
    PutText(CurrentUserRegistry(), store::kGeneralKey, "Root", FixtureRoot());
    PutText(CurrentUserRegistry(), store::kGeneralKey, "CurrentImageSet", "Shore");
    PutEntries(CurrentUserRegistry(), store::ImageSetKey("Shore"), {"Off=colour0", "Colour*c=colour1", "Pano=colour_1", "", "Grey=grey1", "Odd=odd_width1"});
  }
  void TearDown() override {
    SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, oldFormat_.c_str());
    SetWallpaper(oldWallpaper_);
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Morvanta");
    DeleteFileA(bitmap_.c_str());
    DeleteFileA(UserBitmap().c_str());
  }

  static void SetFormat(const char* format) {
    ASSERT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, format));
  }
  // The value's kind and its text or number; kind 0 when it is missing.
  static std::pair<DWORD, std::string> Get(const std::string& name) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, store::kGeneralKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return {0, ""};
    BYTE data[512] = {};
    DWORD size = sizeof data;
    DWORD type = 0;
    const LONG rc = RegQueryValueExA(key, name.c_str(), nullptr, &type, data, &size);
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS) return {0, ""};
    if (type == REG_DWORD) return {type, std::to_string(static_cast<LONG>(*reinterpret_cast<DWORD*>(data)))};
    return {type, reinterpret_cast<char*>(data)};
  }

  ProgramRun Run() {
    ProgramRun run = RunProgram("\"" LUMIVANE_WPR "\"");
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0u);
    return run;
  }
  // Which fixture the wallpaper bitmap shows.
  std::string Shown() const { return ShownIn(bitmap_); }
  static std::string ShownIn(const std::string& path) {
    const Bitmap b = ReadBmp(path);
    for (const char* name : {"colour", "grey", "odd_width"}) {
      const Bitmap reference = ReadBmp(Fixture(std::string(name) + ".ref.bmp"));
      if (b.width == reference.width && b.bits == reference.bits && b.pixels == reference.pixels) return name;
    }
    return b.width == 0 ? "none" : "other";
  }

  const std::string bitmap_ = WindowsDirectory() + "\\Lumivane.bmp";
  std::string oldFormat_;
  std::string oldWallpaper_;
};

using V = std::pair<DWORD, std::string>;

TEST_F(WallpaperChanger, RotatesThroughTheEligiblePicturesAndWrapsAround) {
  const std::string today = ShortDate(0);
  const char* const expected[] = {"colour", "grey", "odd_width", "colour"};
  const char* const next[] = {"2", "3", "4", "2"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const ProgramRun run = Run();
    EXPECT_EQ(run.boxTitle, "");
    EXPECT_EQ(Shown(), expected[i]);
    EXPECT_EQ(Get("NextPicNo"), V(REG_DWORD, next[i]));
    EXPECT_EQ(Get("LastWallpaperChange"), V(REG_SZ, today));
    EXPECT_EQ(Wallpaper(), bitmap_);
  }
  EXPECT_EQ(Get("WallpaperDelay"), V(REG_DWORD, "0"));
  // Windows itself reads the bitmap.
  HANDLE image = LoadImageA(nullptr, bitmap_.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION);
  ASSERT_NE(image, nullptr);
  BITMAP info{};
  GetObjectA(image, sizeof info, &info);
  EXPECT_EQ(info.bmWidth, 227);
  EXPECT_EQ(info.bmHeight, 149);
  DeleteObject(image);
}

// Under User Account Control a program without elevation cannot write into the Windows directory:
// the bitmap then goes to the user's own place, whole, and the desktop names it there; the next
// change follows it there.
TEST_F(WallpaperChanger, UnwritableWindowsDirectoryPutsTheBitmapInTheUsersOwnPlace) {
  {
    UnwritableFolder windows(WindowsDirectory(), "Lumivane.bmp");
    ASSERT_TRUE(windows.Held());
    if (!windows.Immutable()) std::printf("note: the Windows directory could not be made immutable; failure injected\n");
    const char* const expected[] = {"colour", "grey"};
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(i);
      Run();
      EXPECT_EQ(ShownIn(UserBitmap()), expected[i]);
      EXPECT_EQ(Wallpaper(), UserBitmap());
      EXPECT_EQ(Shown(), "none");  // nothing in the Windows directory
    }
    // Nothing half-written beside it.
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA((UserBitmap() + ".*.tmp").c_str(), &found);
    EXPECT_EQ(find, INVALID_HANDLE_VALUE);
    if (find != INVALID_HANDLE_VALUE) FindClose(find);
  }
  // Once the user's own bitmap is in use, it stays the one, also where the Windows directory
  // could be written again (an elevated run).
  ASSERT_TRUE(CanMakeFileIn(WindowsDirectory()));
  Run();
  EXPECT_EQ(ShownIn(UserBitmap()), "odd_width");
  EXPECT_EQ(Wallpaper(), UserBitmap());
  EXPECT_EQ(GetFileAttributesA(bitmap_.c_str()), INVALID_FILE_ATTRIBUTES);
}

// A photograph tagged to be turned a quarter clockwise becomes an upright wallpaper: djpeg's
// pixels of the untagged photograph, turned.
TEST_F(WallpaperChanger, TurnsATaggedPhotographUpright) {
  PutEntries(CurrentUserRegistry(), store::ImageSetKey("Shore"), {"Turned=turned_61"});
  Run();
  EXPECT_EQ(Wallpaper(), bitmap_);
  const Pixels upright = ReadPnm(Fixture("turned_6.upright.pnm"));
  ASSERT_EQ(upright.width, 23);
  EXPECT_TRUE(PixelsOf(ReadBmp(bitmap_)) == upright) << "the wallpaper is not the upright photograph";
}

TEST_F(WallpaperChanger, WaitsForThePeriodInTheUsersDateFormat) {
  // Names and literal text as well: a day stored as "16-Dec-26" reads back.
  for (const char* format : {"dd.MM.yyyy", "M/d/yyyy", "dd-MMM-yy", "dddd, d.M.yyyy 'r.'"}) {
    SCOPED_TRACE(format);
    SetFormat(format);
    PutNumber(CurrentUserRegistry(), store::kGeneralKey, "WallpaperDelay", 1);
    PutNumber(CurrentUserRegistry(), store::kGeneralKey, "NextPicNo", 2);
    PutText(CurrentUserRegistry(), store::kGeneralKey, "LastWallpaperChange", ShortDate(0));
    Run();
    EXPECT_EQ(Get("NextPicNo"), V(REG_DWORD, "2"));
    PutText(CurrentUserRegistry(), store::kGeneralKey, "LastWallpaperChange", ShortDate(-1));
    Run();
    EXPECT_EQ(Get("NextPicNo"), V(REG_DWORD, "3"));
    EXPECT_EQ(Get("LastWallpaperChange"), V(REG_SZ, ShortDate(0)));
    EXPECT_EQ(Shown(), "grey");
  }
  // Weeks: 7 means seven days.
  PutNumber(CurrentUserRegistry(), store::kGeneralKey, "WallpaperDelay", 7);
  PutText(CurrentUserRegistry(), store::kGeneralKey, "LastWallpaperChange", ShortDate(-6));
  Run();
  EXPECT_EQ(Get("NextPicNo"), V(REG_DWORD, "3"));
  PutText(CurrentUserRegistry(), store::kGeneralKey, "LastWallpaperChange", ShortDate(-7));
  Run();
  EXPECT_EQ(Get("NextPicNo"), V(REG_DWORD, "4"));
}

TEST_F(WallpaperChanger, DoesNothingWithoutAWallpaperOrWhenNeverAsked) {
  SetWallpaper("(None)");
  Run();
  EXPECT_EQ(Get("Root"), V(REG_SZ, FixtureRoot()));
  EXPECT_EQ(Get("LastWallpaperChange").first, 0u);
  EXPECT_EQ(Get("WallpaperDelay").first, 0u);
  EXPECT_EQ(Shown(), "none");

  SetWallpaper("C:\\users\\Public\\photo.bmp");
  for (std::int32_t delay : {-1, 11}) {
    PutNumber(CurrentUserRegistry(), store::kGeneralKey, "WallpaperDelay", delay);
    Run();
    EXPECT_EQ(Get("LastWallpaperChange"), V(REG_SZ, "01/01/2000"));
    EXPECT_EQ(Get("NextPicNo").first, 0u);
    EXPECT_EQ(Shown(), "none");
    EXPECT_EQ(Wallpaper(), "C:\\users\\Public\\photo.bmp");
  }
}

TEST_F(WallpaperChanger, StoredDayThatIsNotADateShowsTheErrorBoxAndChangesNothing) {
  PutText(CurrentUserRegistry(), store::kGeneralKey, "LastWallpaperChange", "garbage");
  PutNumber(CurrentUserRegistry(), store::kGeneralKey, "NextPicNo", 2);
  const ProgramRun run = Run();
  EXPECT_EQ(run.boxTitle, "Lumivane_wpr");
  EXPECT_EQ(run.boxText, "'garbage' is not a valid date and time.");
  EXPECT_EQ(Get("NextPicNo"), V(REG_DWORD, "2"));
  EXPECT_EQ(Get("LastWallpaperChange"), V(REG_SZ, "garbage"));
  EXPECT_EQ(Shown(), "none");
}

TEST_F(WallpaperChanger, FirstRunInAYearFirstFormatChangesWithoutAnError) {
  SetFormat("yyyy-MM-dd");
  const ProgramRun run = Run();
  EXPECT_EQ(run.boxTitle, "");
  EXPECT_EQ(Shown(), "colour");
  EXPECT_EQ(Get("LastWallpaperChange"), V(REG_SZ, ShortDate(0)));
}

}  // namespace
}  // namespace lumivane
