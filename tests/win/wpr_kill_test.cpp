// Lumivane_wpr.exe killed at random moments while it writes a 5640 x 3172 wallpaper bitmap
// (about 54 MB): after every kill, Lumivane.bmp in the Windows directory is one of the two
// pictures whole, never a part of one, and at most one temporary file of ours is left beside it.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include "core/store_fixture.h"
#include "core/test_files.h"
#include "picture/temporary_file.h"
#include "store/registry_win32.h"
#include "store/store_layout.h"
#include "win/run_program.h"
#include "win/system_values.h"

namespace lumivane {
namespace {

int TemporariesBeside(const std::string& bitmap) {
  const PathParts parts = SplitPath(bitmap);
  int count = 0;
  WIN32_FIND_DATAA found;
  HANDLE find = FindFirstFileA((parts.folder + "\\*").c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return 0;
  do {
    if (IsTemporaryOf(found.cFileName, parts.name)) ++count;
  } while (FindNextFileA(find, &found));
  FindClose(find);
  return count;
}

TEST(WallpaperChangerKilled, BitmapIsAlwaysOnePictureWhole) {
  const std::string bitmap = WindowsDirectory() + "\\Lumivane.bmp";
  char oldWallpaper[MAX_PATH] = {};
  GetProfileStringA("Desktop", "Wallpaper", "(None)", oldWallpaper, MAX_PATH);
  RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Morvanta");
  DeleteFileA(bitmap.c_str());
  std::string photo = "C:\\users\\Public\\photo.bmp";
  SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, photo.data(), SPIF_UPDATEINIFILE);
  PutText(CurrentUserRegistry(), store::kGeneralKey, "Root", FixtureRoot());
  PutText(CurrentUserRegistry(), store::kGeneralKey, "CurrentImageSet", "Big");
  PutNumber(CurrentUserRegistry(), store::kGeneralKey, "WallpaperDelay", 0);  // a change at every run
  PutEntries(CurrentUserRegistry(), store::ImageSetKey("Big"), {"A=big_a1", "B=big_b1"});
  const std::string command = "\"" LUMIVANE_WPR "\"";

  // The two bitmaps whole, and how long a whole run takes.
  std::string whole[2];
  DWORD longest = 0;
  for (std::string& picture : whole) {
    const DWORD start = GetTickCount();
    const ProgramRun run = RunProgram(command, 120000);
    ASSERT_TRUE(run.finished);
    longest = std::max<DWORD>(longest, GetTickCount() - start);
    picture = ReadWholeFile(bitmap);
  }
  ASSERT_EQ(ReadBmp(bitmap).width, 5640);
  ASSERT_EQ(whole[0].size(), whole[1].size());
  ASSERT_NE(whole[0], whole[1]);

  std::mt19937 random(20261216);
  std::uniform_int_distribution<DWORD> moment(0, longest + longest / 4);
  int killed = 0;
  for (int round = 0; round < 16; ++round) {
    const DWORD after = moment(random);
    SCOPED_TRACE("killed after " + std::to_string(after) + " ms");
    {
      // Wine now and then refuses a start just after a kill; what is tested here is the kill.
      auto child = std::make_unique<ChildProcess>(command);
      for (int retry = 0; retry < 3 && !child->Started(); ++retry) {
        std::printf("the start was refused (error %lu); once more\n", child->StartError());
        Sleep(500);
        child = std::make_unique<ChildProcess>(command);
      }
      ASSERT_TRUE(child->Started()) << "error " << child->StartError();
      if (!child->WaitForExit(after)) ++killed;
    }  // a program still running is killed here
    const std::string now = ReadWholeFile(bitmap);
    EXPECT_TRUE(now == whole[0] || now == whole[1]) << "the bitmap is torn: " << now.size() << " bytes";
    EXPECT_LE(TemporariesBeside(bitmap), 1);
  }
  EXPECT_GE(killed, 8) << "too few runs were killed while they worked";

  RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Morvanta");
  SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, oldWallpaper, SPIF_UPDATEINIFILE);
  DeleteFileA(bitmap.c_str());
  for (int i = 0; i < 2 && TemporariesBeside(bitmap) > 0; ++i) {
    ChildProcess cleaner(command);  // the next write removes the leftover
    cleaner.WaitForExit(120000);
  }
}

}  // namespace
}  // namespace lumivane
