// The built Lumivane_cfg.exe under Wine, driven from outside as a user would: started twice, on a
// first run, closed with unsaved changes, on an empty catalogue, and left alone for its first
// picture.
#include <windows.h>

#include <gtest/gtest.h>

#include "core/store_fixture.h"
#include "core/test_files.h"
#include "store/registry_win32.h"
#include "store/scr_registry.h"
#include "store/store_layout.h"
#include "win/registry_values_kept.h"
#include "win/run_program.h"
#include "win/system_values.h"
#include "win/wait_scale.h"

namespace lumivane {
namespace {

std::string ScreenSaveActive() {
  char value[16] = {};
  DWORD size = sizeof value;
  RegGetValueA(HKEY_CURRENT_USER, "Control Panel\\Desktop", "ScreenSaveActive", RRF_RT_REG_SZ, nullptr, value, &size);
  return value;
}

// A top-level window of the process with that class, or nullptr.
HWND WindowOf(DWORD process, const char* className) {
  return static_cast<HWND>(VisibleTopLevelWindow(process, className));
}

// The screen saver that Windows NT and later take from the user's desktop values.
std::wstring DesktopSaver() {
  wchar_t value[MAX_PATH] = {};
  DWORD size = sizeof value;
  RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", L"SCRNSAVE.EXE", RRF_RT_REG_SZ, nullptr, value, &size);
  return value;
}

std::wstring InstalledSaver() {
  wchar_t windows[MAX_PATH] = {};
  GetWindowsDirectoryW(windows, MAX_PATH);
  return std::wstring(windows) + L"\\Lumivane.scr";
}

HWND WaitForWindow(DWORD process, const char* className, DWORD timeoutMs = 15000) {
  timeoutMs = Scaled(timeoutMs);
  for (DWORD waited = 0; waited < timeoutMs; waited += 50) {
    if (HWND hwnd = WindowOf(process, className)) return hwnd;
    Sleep(50);
  }
  return nullptr;
}

class ConfigurationProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    oldWallpaper_ = Wallpaper();
    SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE, 0, &oldActive_, 0);
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Morvanta");
    DeleteFileA(bitmap_.c_str());
    PutText(registry(), store::kGeneralKey, "Root", FixtureRoot());
    PutText(registry(), store::kGeneralKey, "CurrentImageSet", "Colours");
    PutNumber(registry(), store::kGeneralKey, "Virgin", 0);
    PutEntries(registry(), store::kImageSetsKey, {"Colours=blue", "All Image Sets="});
    PutEntries(registry(), store::ImageSetKey("Colours"), {"Red=red1", "Blue=blue1"});
    PutEntries(registry(), store::ImageSetKey("All Image Sets"), {"Tall=green_tall1", "Red=red1"});
  }
  void TearDown() override {
    SetWallpaper(oldWallpaper_);
    SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, oldActive_, nullptr, SPIF_UPDATEINIFILE);
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Morvanta");
    DeleteFileA(bitmap_.c_str());
  }
  static RegistryBackend& registry() { return CurrentUserRegistry(); }
  static std::string Stored(const char* name) {
    return TScrRegistry(registry(), store::kGeneralKey).ScrReadString(name, "(missing)");
  }
  static int StoredNumber(const char* name) {
    return TScrRegistry(registry(), store::kGeneralKey).ScrReadInteger(name, -99);
  }

  RegistryValuesKept desktop_{store::kDesktopKey};
  RegistryValuesKept policy_{store::kDesktopPolicyKey};
  const std::string bitmap_ = WindowsDirectory() + "\\Lumivane.bmp";
  const std::string program_ = std::string("\"") + LUMIVANE_CFG + "\"";
  std::string oldWallpaper_;
  BOOL oldActive_ = FALSE;
};

TEST_F(ConfigurationProgram, ASecondCopyEndsSilentlyAndLeavesTheFirstAlone) {
  ChildProcess first(program_);
  ASSERT_TRUE(first.Started());
  const HWND window = WaitForWindow(first.Id(), "TMain");
  ASSERT_NE(window, nullptr);
  const ProgramRun second = RunProgram(program_);
  EXPECT_TRUE(second.finished);
  EXPECT_EQ(second.exitCode, 0u);
  EXPECT_EQ(second.boxTitle, "");
  EXPECT_TRUE(IsWindow(window));
  PostMessageA(window, WM_CLOSE, 0, 0);  // a clean window closes without a question
  EXPECT_TRUE(first.WaitForExit(10000));
  EXPECT_EQ(first.ExitCode(), 0u);
}

TEST_F(ConfigurationProgram, AFirstRunMakesTheLastSetsFirstPictureTheWallpaperOnce) {
  PutNumber(registry(), store::kGeneralKey, "Virgin", 1);
  SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, FALSE, nullptr, SPIF_UPDATEINIFILE);
  {
    ChildProcess run(program_);
    const HWND window = WaitForWindow(run.Id(), "TMain");
    ASSERT_NE(window, nullptr);
    const Bitmap bmp = ReadBmp(bitmap_);
    EXPECT_EQ(bmp.width, 200);  // green_tall, at its own size
    EXPECT_EQ(bmp.height, 400);
    EXPECT_EQ(StoredNumber("Virgin"), 0);
    EXPECT_EQ(TScrRegistry(registry(), store::kDesktopKey).ScrReadString("WallpaperStyle", ""), "2");
    EXPECT_EQ(ScreenSaveActive(), "1");
    EXPECT_TRUE(DesktopSaver() == InstalledSaver());  // the system's screen saver from now on
    EXPECT_EQ(WindowOf(run.Id(), "#32770"), nullptr);  // no policy, nothing to say
    EXPECT_TRUE(lstrcmpiA(Wallpaper().c_str(), bitmap_.c_str()) == 0) << Wallpaper();
    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(run.WaitForExit(10000));
  }
  // The next start does none of it.
  DeleteFileA(bitmap_.c_str());
  ChildProcess again(program_);
  const HWND window = WaitForWindow(again.Id(), "TMain");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(GetFileAttributesA(bitmap_.c_str()), INVALID_FILE_ATTRIBUTES);
  PostMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(again.WaitForExit(10000));
}

// An administrator who turned screen savers off: the first run says so in one box, and the
// program carries on.
TEST_F(ConfigurationProgram, AFirstRunUnderAScreenSaverPolicySaysSoOnce) {
  PutNumber(registry(), store::kGeneralKey, "Virgin", 1);
  const wchar_t off[] = L"0";
  ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Policies\\Microsoft\\Windows\\Control Panel\\Desktop",
                            L"ScreenSaveActive", REG_SZ, off, sizeof off),
            ERROR_SUCCESS);
  ChildProcess run(program_);
  const HWND box = WaitForWindow(run.Id(), "#32770");
  ASSERT_NE(box, nullptr);
  wchar_t text[512] = {};
  GetDlgItemTextW(box, 0xFFFF, text, 512);
  EXPECT_NE(std::wstring(text).find(L"administrator has turned off screen savers"), std::wstring::npos);
  EXPECT_NE(std::wstring(text).find(L"managed by your organization"), std::wstring::npos);
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  const HWND window = WaitForWindow(run.Id(), "TMain");
  ASSERT_NE(window, nullptr);
  // The user's own values are saved all the same, and no second box comes.
  EXPECT_TRUE(DesktopSaver() == InstalledSaver());
  EXPECT_EQ(StoredNumber("Virgin"), 0);
  Sleep(Scaled(500));
  EXPECT_EQ(WindowOf(run.Id(), "#32770"), nullptr);
  PostMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(run.WaitForExit(10000));
  EXPECT_EQ(run.ExitCode(), 0u);
}

TEST_F(ConfigurationProgram, AFirstRunWithNoPictureInTheLastSetSkipsOnlyTheWallpaper) {
  PutNumber(registry(), store::kGeneralKey, "Virgin", 1);
  PutEntries(registry(), store::ImageSetKey("All Image Sets"), {});
  ChildProcess run(program_);
  const HWND window = WaitForWindow(run.Id(), "TMain");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(WindowOf(run.Id(), "#32770"), nullptr);  // no error box
  EXPECT_EQ(StoredNumber("Virgin"), 0);
  EXPECT_EQ(TScrRegistry(registry(), store::kDesktopKey).ScrReadString("WallpaperStyle", ""), "2");
  EXPECT_EQ(GetFileAttributesA(bitmap_.c_str()), INVALID_FILE_ATTRIBUTES);
  PostMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(run.WaitForExit(10000));
  EXPECT_EQ(run.ExitCode(), 0u);
}

TEST_F(ConfigurationProgram, ClosingWithUnsavedChangesAsksAndOnlyOkSaves) {
  for (const int answer : {IDCANCEL, IDOK}) {
    ChildProcess run(program_);
    const HWND window = WaitForWindow(run.Id(), "TMain");
    ASSERT_NE(window, nullptr);
    // The user chooses the second set in the set box.
    const HWND setBox = FindWindowExA(window, nullptr, "ComboBox", nullptr);
    ASSERT_NE(setBox, nullptr);
    SendMessageA(setBox, CB_SETCURSEL, 1, 0);
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(setBox), CBN_SELCHANGE), reinterpret_cast<LPARAM>(setBox));
    PostMessageA(window, WM_CLOSE, 0, 0);
    const HWND box = WaitForWindow(run.Id(), "#32770", 10000);
    ASSERT_NE(box, nullptr);
    char caption[64] = {};
    GetWindowTextA(box, caption, sizeof caption);
    EXPECT_STREQ(caption, "Confirm");
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), 0);
    EXPECT_TRUE(run.WaitForExit(10000));  // either answer ends the program
    EXPECT_EQ(run.ExitCode(), 0u);
    EXPECT_EQ(Stored("CurrentImageSet"), answer == IDOK ? "All Image Sets" : "Colours");
  }
}

TEST_F(ConfigurationProgram, AnEmptyCatalogueOpensAUsableWindow) {
  RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Morvanta\\Lumivane\\ImageSets");
  ChildProcess run(program_);
  const HWND window = WaitForWindow(run.Id(), "TMain");
  ASSERT_NE(window, nullptr);
  Sleep(500);
  EXPECT_EQ(WindowOf(run.Id(), "#32770"), nullptr);  // no error box
  EXPECT_TRUE(IsWindowEnabled(window));
  PostMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(run.WaitForExit(10000));
  EXPECT_EQ(run.ExitCode(), 0u);
}

// The one test that waits the credits' whole 15 seconds. The program arms its timer after it has
// started and before its window shows: the first picture comes no sooner than 15 seconds after
// the start, and 15 seconds after the window showed, give or take what a loaded machine delays.
TEST_F(ConfigurationProgram, TheCreditsGiveWayToTheFirstPictureAfterFifteenSeconds) {
  constexpr DWORD kCredits = 15000;
  constexpr DWORD kTickCountStep = 50;  // how coarsely the tick count may move
  constexpr DWORD kSlowMachine = 10000;  // how late a loaded machine may handle the timer
  const DWORD started = GetTickCount();
  ChildProcess run(program_);
  const HWND window = WaitForWindow(run.Id(), "TMain");
  ASSERT_NE(window, nullptr);
  const DWORD shown = GetTickCount();
  const HWND list = FindWindowExA(window, nullptr, "ListBox", nullptr);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), LB_ERR);
  bool selected = false;
  DWORD selectedAt = 0;
  while (GetTickCount() - shown < kCredits + kSlowMachine) {
    if (SendMessageA(list, LB_GETCURSEL, 0, 0) == 0) {
      selectedAt = GetTickCount();
      selected = true;
      break;
    }
    Sleep(100);
  }
  EXPECT_TRUE(selected) << "no picture within " << kCredits + kSlowMachine << " ms of the window";
  if (selected) {
    EXPECT_GE(selectedAt - started, kCredits - kTickCountStep);
  }
  PostMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(run.WaitForExit(10000));
}

}  // namespace
}  // namespace lumivane
