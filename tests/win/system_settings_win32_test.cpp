#include "store/system_settings_win32.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "base/wide_text_win32.h"
#include "core/system_settings_contract.h"
#include "store/store_layout.h"

namespace lumivane {
namespace {

// The real system settings of the Wine prefix; what a test changes is put back afterwards.
class Win32UnderTest : public SystemSettingsUnderTest {
 public:
  Win32UnderTest()
      : wallpaper_(settings_.ReadProfileString("Desktop", "Wallpaper", store::kNoWallpaper)),
        active_(settings_.GetScreenSaveActive()),
        timeout_(settings_.GetScreenSaveTimeout()) {}

  ~Win32UnderTest() override {
    settings_.SetDeskWallpaper(wallpaper_);
    settings_.SetScreenSaveActive(active_);
    settings_.SetScreenSaveTimeout(timeout_);
    if (!file_.empty()) DeleteFileA(file_.c_str());
  }

  SystemSettings& Settings() override { return settings_; }

  std::string ExistingLongPath() override {
    char dir[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, dir);
    file_ = std::string(dir) + "Lumivane Screen Saver Test.scr";
    HANDLE h = CreateFileA(file_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(h, INVALID_HANDLE_VALUE);
    CloseHandle(h);
    return file_;
  }

 private:
  SystemSettingsWin32 settings_;
  std::string wallpaper_;
  bool active_;
  int timeout_;
  std::string file_;
};

INSTANTIATE_TEST_SUITE_P(
    Settings, SystemSettingsContract,
    ::testing::Values(SystemSettingsMaker{"Win32", [] { return std::make_unique<Win32UnderTest>(); }}),
    SystemSettingsMakerName);

TEST(SystemSettingsWin32, WindowsDirectoryIsTheSystemsFolder) {
  SystemSettingsWin32 settings;
  const std::string dir = settings.WindowsDirectory();
  const DWORD attributes = GetFileAttributesA(dir.c_str());
  ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
  EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

TEST(SystemSettingsWin32, SystemIniReadsBackWhatWasWritten) {
  SystemSettingsWin32 settings;
  char old[MAX_PATH] = {};
  const DWORD had = GetPrivateProfileStringA("boot", "SCRNSAVE.EXE", "\x01", old, MAX_PATH, "system.ini");
  const bool existed = !(had == 1 && old[0] == '\x01');

  const std::string path = settings.WindowsDirectory() + "\\LUMIVA~1.SCR";
  EXPECT_TRUE(settings.WritePrivateProfile("boot", "SCRNSAVE.EXE", path, "system.ini"));
  char back[MAX_PATH] = {};
  GetPrivateProfileStringA("boot", "SCRNSAVE.EXE", "", back, MAX_PATH, "system.ini");
  EXPECT_EQ(std::string(back), path);

  WritePrivateProfileStringA("boot", "SCRNSAVE.EXE", existed ? old : nullptr, "system.ini");
}

TEST(SystemSettingsWin32, ShortDateFormatFollowsTheRegionalSettings) {
  SystemSettingsWin32 settings;
  const std::string old = settings.ShortDateFormat();
  for (const char* format : {"dd.MM.yyyy", "M/d/yyyy", "yyyy-MM-dd"}) {
    SCOPED_TRACE(format);
    ASSERT_TRUE(SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, format));
    EXPECT_EQ(settings.ShortDateFormat(), format);
  }
  SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, WideFromUtf8(old).c_str());
}

}  // namespace
}  // namespace lumivane
