#include "core/system_settings_contract.h"

#include "store/store_layout.h"

namespace lumivane {

std::string SystemSettingsMakerName(const ::testing::TestParamInfo<SystemSettingsMaker>& info) {
  return info.param.name;
}

namespace {

TEST_P(SystemSettingsContract, DesktopWallpaperReadsBackThroughWinIni) {
  const std::string bitmap = S().WindowsDirectory() + "\\" + store::kWallpaperBitmapFile;
  S().SetDeskWallpaper(bitmap);
  EXPECT_EQ(S().ReadProfileString("Desktop", "Wallpaper", store::kNoWallpaper), bitmap);
  S().SetDeskWallpaper(store::kNoWallpaper);
  EXPECT_EQ(S().ReadProfileString("Desktop", "Wallpaper", store::kNoWallpaper).substr(0, 1), "(");
}

TEST_P(SystemSettingsContract, MissingProfileValueGivesTheDefault) {
  EXPECT_EQ(S().ReadProfileString("LumivaneNoSuchSection", "Nothing", "(None)"), "(None)");
}

TEST_P(SystemSettingsContract, ScreenSaverParametersRoundTrip) {
  for (bool active : {true, false}) {
    S().SetScreenSaveActive(active);
    EXPECT_EQ(S().GetScreenSaveActive(), active);
  }
  for (int seconds : {60, 900}) {
    S().SetScreenSaveTimeout(seconds);
    EXPECT_EQ(S().GetScreenSaveTimeout(), seconds);
  }
}

TEST_P(SystemSettingsContract, WindowsDirectoryHasNoTrailingBackslash) {
  const std::string dir = S().WindowsDirectory();
  ASSERT_GE(dir.size(), 3u);
  EXPECT_NE(dir.back(), '\\');
}

TEST_P(SystemSettingsContract, ShortPathOnlyForAnExistingFile) {
  const std::string longPath = U().ExistingLongPath();
  const auto shortPath = S().ShortPathName(longPath);
  ASSERT_TRUE(shortPath);
  EXPECT_FALSE(shortPath->empty());
  EXPECT_LE(shortPath->size(), longPath.size());
  EXPECT_FALSE(S().ShortPathName(S().WindowsDirectory() + "\\LumivaneMissing.scr"));
}

}  // namespace
}  // namespace lumivane
