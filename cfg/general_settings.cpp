#include "cfg/general_settings.h"

#include "base/number_text.h"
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

void TGeneralSettings::Save() {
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

  // The system screen saver is named by its short path; when there is none (the file is missing,
  // or the system keeps no short names) the long path still names it.
  const std::string saver = WindowsDir + store::kScreenSaverFile;
  system_.WritePrivateProfile("boot", "SCRNSAVE.EXE", system_.ShortPathName(saver).value_or(saver),
                              "system.ini");
  system_.SetScreenSaveActive(ScreenSaverActive);
  system_.SetScreenSaveTimeout(ScreenSaverTimeout);
}

}  // namespace lumivane
