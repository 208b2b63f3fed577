#include "cfg/general_settings.h"

#include "base/number_text.h"
#include "cfg/screen_saver_policy.h"
#include "picture/wallpaper_bitmap.h"
#include "store/scr_registry.h"
#include "store/store_layout.h"
#include "store/wallpaper_shown.h"

namespace lumivane {

TGeneralSettings::TGeneralSettings(RegistryBackend& registry, SystemSettings& system)
    : registry_(registry), system_(system) {
  Load();
}

void TGeneralSettings::Load() {
  ShowWallpaper = WallpaperShown(system_);
  {
    TScrRegistry desktop(registry_, store::kDesktopKey);
    const auto style = TryStrToInt(desktop.ScrReadString(store::kWallpaperStyle, ""));
    StretchWallpaper = style.has_value() && *style != 0;
  }
  ScreenSaverActive = system_.GetScreenSaveActive();
  ScreenSaverTimeout = system_.GetScreenSaveTimeout();
  WindowsDir = system_.WindowsDirectory() + "\\";

  Values = ReadGeneralValues(registry_);
  TScrRegistry general(registry_, store::kGeneralKey);
  WallpaperDelay = general.ScrReadInteger(store::kWallpaperDelay, 0);
  Virgin = general.ScrReadInteger(store::kVirgin, 0) != 0;
}

ScreenSaverPolicy TGeneralSettings::Save() {
  WriteGeneralValues(registry_, Values, CaptionsWrite::IgnoreFailure);
  {
    TScrRegistry general(registry_, store::kGeneralKey);
    general.ScrWriteInteger(store::kWallpaperDelay, WallpaperDelay);
    general.ScrWriteInteger(store::kVirgin, 0);
  }
  {
    TScrRegistry desktop(registry_, store::kDesktopKey);
    desktop.ScrWriteString(store::kWallpaperStyle, StretchWallpaper ? "2" : "0");
  }
  // The bitmap in use: the user's own once the Windows directory could not take it.
  system_.SetDeskWallpaper(ShowWallpaper ? WallpaperBitmapInUse(system_) : std::string(store::kNoWallpaper));

  // The system screen saver. Windows NT and later read it from "Control Panel\desktop" by its full
  // long path (a short one may not exist: volumes can keep no 8.3 names). Windows 9x read
  // system.ini, by the short path where there is one; writing it does no harm elsewhere, and a
  // failure there is no failure of the save.
  const std::string saver = WindowsDir + store::kScreenSaverFile;
  {
    TScrRegistry desktop(registry_, store::kDesktopKey);
    desktop.ScrWriteString(store::kScreenSaverValue, saver);
  }
  system_.WritePrivateProfile("boot", "SCRNSAVE.EXE", system_.ShortPathName(saver).value_or(saver),
                              "system.ini");
  system_.SetScreenSaveActive(ScreenSaverActive);
  system_.SetScreenSaveTimeout(ScreenSaverTimeout);
  // The user's choice is kept all the same, for when the policy goes.
  return ScreenSaverPolicyFor(registry_, system_, saver, ScreenSaverActive);
}

}  // namespace lumivane
