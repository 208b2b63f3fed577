// TGeneralSettings: the configuration program's copy of the general values of the store and of
// the system's wallpaper and screen-saver settings. Load fills it; Save writes the store and
// applies the system settings in one go.
#pragma once

#include <cstdint>
#include <string>

#include "cfg/screen_saver_policy.h"
#include "store/general_values.h"
#include "store/registry_backend.h"
#include "store/system_settings.h"

namespace lumivane {

class TGeneralSettings {
 public:
  // Texts empty, then Load.
  TGeneralSettings(RegistryBackend& registry, SystemSettings& system);

  // Replaces every member with what the store and the system hold now.
  void Load();
  // Writes the general values (with "Virgin" 0), the wallpaper style, the desktop wallpaper, the
  // system screen saver (Lumivane.scr in the Windows directory) and its enabled flag and time-out.
  // The members stay as they are. Gives the administrator's policy that keeps the screen saver
  // settings from taking effect, or None when they took effect.
  ScreenSaverPolicy Save();

  GeneralValues Values;  // the values that the screen saver shares
  std::string WindowsDir;  // the Windows directory followed by a backslash
  std::int32_t ScreenSaverTimeout = 0;  // seconds
  std::int32_t WallpaperDelay = 0;
  bool ShowWallpaper = false;
  bool StretchWallpaper = false;
  bool ScreenSaverActive = false;
  bool Virgin = false;

 private:
  RegistryBackend& registry_;
  SystemSettings& system_;
};

}  // namespace lumivane
