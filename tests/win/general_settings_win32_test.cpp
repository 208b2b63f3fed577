#include "cfg/general_settings.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <map>

#include "base/wide_text_win32.h"
#include "store/registry_win32.h"
#include "store/store_layout.h"
#include "store/system_settings_win32.h"
#include "win/registry_values_kept.h"

namespace lumivane {
namespace {

// The system values that a save changes, put back afterwards.
class SystemValuesKept {
 public:
  SystemValuesKept()
      : wallpaper_(system_.ReadProfileString("Desktop", "Wallpaper", "(None)")),
        active_(system_.GetScreenSaveActive()),
        timeout_(system_.GetScreenSaveTimeout()) {
    char saver[MAX_PATH] = {};
    GetPrivateProfileStringA("boot", "SCRNSAVE.EXE", "", saver, MAX_PATH, "system.ini");
    saver_ = saver;
  }
  ~SystemValuesKept() {
    system_.SetDeskWallpaper(wallpaper_);
    system_.SetScreenSaveActive(active_);
    system_.SetScreenSaveTimeout(timeout_);
    WritePrivateProfileStringA("boot", "SCRNSAVE.EXE", saver_.empty() ? nullptr : saver_.c_str(),
                               "system.ini");
  }

 private:
  SystemSettingsWin32 system_;
  std::string wallpaper_;
  bool active_;
  int timeout_;
  std::string saver_;
};

// Every value of a key: name, kind and text or number.
std::map<std::string, std::pair<DWORD, std::string>> ValuesOf(const char* path) {
  std::map<std::string, std::pair<DWORD, std::string>> values;
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return values;
  for (DWORD i = 0;; ++i) {
    char name[256];
    DWORD nameSize = sizeof name;
    DWORD type = 0;
    BYTE data[1024];
    DWORD dataSize = sizeof data;
    if (RegEnumValueA(key, i, name, &nameSize, nullptr, &type, data, &dataSize) != ERROR_SUCCESS) break;
    std::string shown = type == REG_DWORD
                            ? std::to_string(static_cast<LONG>(*reinterpret_cast<DWORD*>(data)))
                            : std::string(reinterpret_cast<char*>(data));
    values[name] = {type, shown};
  }
  RegCloseKey(key);
  return values;
}

std::string SystemIniSaver() {
  char saver[MAX_PATH] = {};
  GetPrivateProfileStringA("boot", "SCRNSAVE.EXE", "", saver, MAX_PATH, "system.ini");
  return saver;
}

// The desktop value that Windows NT reads for the system's screen saver: its kind and text.
std::pair<DWORD, std::wstring> DesktopSaver(const wchar_t* key = L"Control Panel\\Desktop") {
  wchar_t data[MAX_PATH] = {};
  DWORD size = sizeof data;
  DWORD type = 0;
  if (RegGetValueW(HKEY_CURRENT_USER, key, L"SCRNSAVE.EXE", RRF_RT_ANY | RRF_NOEXPAND, &type, data, &size) !=
      ERROR_SUCCESS) {
    return {0, L""};
  }
  return {type, data};
}

TEST(GeneralSettingsWin32, SaveLeavesTheValuesWithTheirKindsAndAppliesThemToTheSystem) {
  // The system reads the real HKEY_CURRENT_USER: the test works there and puts it back.
  SystemValuesKept kept;
  RegistryValuesKept general(store::kGeneralKey);
  RegistryValuesKept desktopValues(store::kDesktopKey);
  RegDeleteTreeA(HKEY_CURRENT_USER, store::kGeneralKey);
  // A style of the wrong kind reads as not stretched.
  const DWORD two = 2;
  HKEY desktop = nullptr;
  RegCreateKeyExA(HKEY_CURRENT_USER, store::kDesktopKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                  &desktop, nullptr);
  RegSetValueExA(desktop, "WallpaperStyle", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&two), 4);
  RegCloseKey(desktop);

  TGeneralSettings s(CurrentUserRegistry(), CurrentSystemSettings());
  EXPECT_FALSE(s.StretchWallpaper);
  EXPECT_EQ(ValuesOf(store::kDesktopKey)["WallpaperStyle"], std::make_pair(DWORD{REG_SZ}, std::string()));

  const std::string saver = s.WindowsDir + "Lumivane.scr";
  DeleteFileA(saver.c_str());
  s.Values.Root = "C:\\Sets\\";
  s.Values.CurrentImageSet = "Coasts";
  s.Values.Slideshow.PanSpeed = 40;
  s.Values.Slideshow.ImageSpeed = 61;
  s.WallpaperDelay = 8;
  s.Values.Slideshow.StretchScr = true;
  s.Values.Slideshow.ShowCaptions = false;
  s.ShowWallpaper = true;
  s.StretchWallpaper = true;
  s.ScreenSaverActive = true;
  s.ScreenSaverTimeout = 240;
  s.Save();

  using V = std::pair<DWORD, std::string>;
  const std::map<std::string, V> expected{
      {"Root", {REG_SZ, "C:\\Sets\\"}}, {"CurrentImageSet", {REG_SZ, "Coasts"}},
      {"PanSpeed", {REG_DWORD, "40"}},  {"ImageSpeed", {REG_DWORD, "61"}},
      {"WallpaperDelay", {REG_DWORD, "8"}}, {"StretchScr", {REG_DWORD, "1"}},
      {"ShowCaptions", {REG_DWORD, "0"}}, {"Virgin", {REG_DWORD, "0"}},
      {"AllMonitors", {REG_DWORD, "1"}},
  };
  EXPECT_EQ(ValuesOf(store::kGeneralKey), expected);
  EXPECT_EQ(ValuesOf(store::kDesktopKey)["WallpaperStyle"], V(REG_SZ, "2"));

  char wallpaper[MAX_PATH] = {};
  GetProfileStringA("Desktop", "Wallpaper", "", wallpaper, MAX_PATH);
  EXPECT_EQ(std::string(wallpaper), s.WindowsDir + "Lumivane.bmp");
  // The screen saver's file is missing: it is named by its long path.
  EXPECT_EQ(SystemIniSaver(), saver);
  EXPECT_TRUE(DesktopSaver() == std::make_pair(DWORD{REG_SZ}, WideFromUtf8(saver)));
  BOOL active = FALSE;
  SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE, 0, &active, 0);
  EXPECT_TRUE(active);
  int timeout = 0;
  SystemParametersInfoA(SPI_GETSCREENSAVETIMEOUT, 0, &timeout, 0);
  EXPECT_EQ(timeout, 240);

  // Loading gives back what was saved.
  TGeneralSettings again(CurrentUserRegistry(), CurrentSystemSettings());
  EXPECT_EQ(again.Values.CurrentImageSet, "Coasts");
  EXPECT_EQ(again.WallpaperDelay, 8);
  EXPECT_TRUE(again.ShowWallpaper);
  EXPECT_TRUE(again.StretchWallpaper);
  EXPECT_TRUE(again.ScreenSaverActive);
  EXPECT_EQ(again.ScreenSaverTimeout, 240);
  EXPECT_FALSE(again.Virgin);

  // With the screen saver in place it is named by its short path; no wallpaper is "(None)".
  HANDLE file = CreateFileA(saver.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  CloseHandle(file);
  char shortPath[MAX_PATH] = {};
  ASSERT_GT(GetShortPathNameA(saver.c_str(), shortPath, MAX_PATH), 0u);
  again.ShowWallpaper = false;
  again.ScreenSaverActive = false;
  again.Save();
  DeleteFileA(saver.c_str());
  EXPECT_EQ(SystemIniSaver(), shortPath);
  // Windows NT and later take the full long path, short names or not.
  EXPECT_TRUE(DesktopSaver() == std::make_pair(DWORD{REG_SZ}, WideFromUtf8(saver)));
  GetProfileStringA("Desktop", "Wallpaper", "", wallpaper, MAX_PATH);
  EXPECT_EQ(wallpaper[0], '(');
  EXPECT_FALSE(TGeneralSettings(CurrentUserRegistry(), CurrentSystemSettings()).ShowWallpaper);
  SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE, 0, &active, 0);
  EXPECT_FALSE(active);
}

// An administrator's policy wins over the saved settings: Save says which one, and leaves the
// policy key as it was.
TEST(GeneralSettingsWin32, SaveTellsThePolicyThatKeepsTheScreenSaverFromTakingEffect) {
  SystemValuesKept kept;
  RegistryValuesKept general(store::kGeneralKey);
  RegistryValuesKept desktopValues(store::kDesktopKey);
  RegistryValuesKept policyValues(store::kDesktopPolicyKey);
  const wchar_t* const kPolicy = L"Software\\Policies\\Microsoft\\Windows\\Control Panel\\Desktop";
  struct Case {
    const wchar_t* saver;   // the policy's "SCRNSAVE.EXE", or none
    const wchar_t* active;  // the policy's "ScreenSaveActive", or none
    ScreenSaverPolicy expected;
  } const cases[] = {
      {nullptr, nullptr, ScreenSaverPolicy::None},
      {L"scrnsave.scr", nullptr, ScreenSaverPolicy::OtherSaver},
      {nullptr, L"0", ScreenSaverPolicy::TurnedOff},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected == ScreenSaverPolicy::None ? "none" : c.saver != nullptr ? "saver" : "off");
    RegDeleteTreeW(HKEY_CURRENT_USER, kPolicy);
    RegDeleteKeyW(HKEY_CURRENT_USER, kPolicy);
    const auto put = [&](const wchar_t* name, const wchar_t* text) {
      RegSetKeyValueW(HKEY_CURRENT_USER, kPolicy, name,
                      REG_SZ, text, static_cast<DWORD>((wcslen(text) + 1) * sizeof(wchar_t)));
    };
    if (c.saver != nullptr) put(L"SCRNSAVE.EXE", c.saver);
    if (c.active != nullptr) put(L"ScreenSaveActive", c.active);
    TGeneralSettings s(CurrentUserRegistry(), CurrentSystemSettings());
    s.ScreenSaverActive = true;
    EXPECT_EQ(s.Save(), c.expected);
    EXPECT_TRUE(DesktopSaver() == std::make_pair(DWORD{REG_SZ}, WideFromUtf8(s.WindowsDir + "Lumivane.scr")));
    HKEY policy = nullptr;
    const LONG opened = RegOpenKeyExW(HKEY_CURRENT_USER, kPolicy, 0, KEY_READ, &policy);
    if (opened == ERROR_SUCCESS) RegCloseKey(policy);
    EXPECT_EQ(opened == ERROR_SUCCESS, c.saver != nullptr || c.active != nullptr);  // never made by the save
    if (c.saver != nullptr) {
      EXPECT_TRUE(DesktopSaver(kPolicy).second == c.saver);
    }
  }
}

}  // namespace
}  // namespace lumivane
