// The wallpaper bitmap: one picture turned into "Lumivane.bmp" in the Windows directory and named
// as the desktop wallpaper.
#pragma once

#include <string>

#include "system_settings.h"

namespace lumivane {

// The Windows directory followed by "\Lumivane.bmp"; empty when the Windows directory is unknown
// (empty), which no bitmap can be saved to.
std::string WallpaperBitmapPath(const std::string& windowsDirectory);

// Decodes the JPEG picture at its full size and saves it as a bitmap at bitmapPath. The new
// bitmap is written beside the old one and takes its place only when complete: any failure
// (missing or unreadable picture, not a JPEG, an unwritable folder, a path without a folder)
// leaves the old bitmap whole. Temporaries that killed writers left beside the bitmap are removed
// first (temporary_file.h).
bool SaveJpegAsBitmap(const std::string& picturePath, const std::string& bitmapPath);

// Names the bitmap as the desktop wallpaper.
void ApplyWallpaperBitmap(SystemSettings& system, const std::string& bitmapPath);

// Both steps; the wallpaper is named only when the bitmap was written. Failures are silent.
bool WriteWallpaperBitmap(SystemSettings& system, const std::string& picturePath,
                          const std::string& bitmapPath);

}  // namespace lumivane
