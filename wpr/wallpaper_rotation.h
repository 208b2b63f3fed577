// One run of the wallpaper changer: when the desktop shows a wallpaper and the period since the
// last change has passed, the next eligible picture of the current set becomes the wallpaper.
#pragma once

#include "store/registry_backend.h"
#include "store/system_settings.h"
#include "wpr/short_date.h"

namespace lumivane {

// Raises EConvertError when the stored day of the last change is not a date in the user's short
// date format; nothing is changed then.
void RunWallpaperRotation(RegistryBackend& registry, SystemSettings& system, const CivilDate& today);

}  // namespace lumivane
