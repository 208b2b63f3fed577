#include "store/wallpaper_shown.h"

#include "store/store_layout.h"

namespace lumivane {

bool WallpaperShown(SystemSettings& system) {
  return system.ReadProfileString("Desktop", "Wallpaper", store::kNoWallpaper).rfind('(', 0) != 0;
}

}  // namespace lumivane
