// Whether the desktop shows a wallpaper: win.ini names one unless its value starts with "(",
// as "(None)" does.
#pragma once

#include "store/system_settings.h"

namespace lumivane {

bool WallpaperShown(SystemSettings& system);

}  // namespace lumivane
