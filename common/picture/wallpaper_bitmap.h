// The wallpaper bitmap: one picture turned into "Lumivane.bmp" and named as the desktop
// wallpaper.
//
// Its place: the Windows directory, where the program may write there (elevated, older systems);
// otherwise, as for every program without elevation under User Account Control, the user's own
// "%LOCALAPPDATA%\Morvanta\Lumivane\Lumivane.bmp". Once a user's own bitmap exists it is the one
// in use, whoever writes next: so the configuration program and the wallpaper changer always
// write and name the same file, elevated or not.
#pragma once

#include <string>

#include "store/system_settings.h"

namespace lumivane {

// The Windows directory followed by "\Lumivane.bmp"; empty when the Windows directory is unknown
// (empty), which no bitmap can be saved to.
std::string WallpaperBitmapPath(const std::string& windowsDirectory);

// The user's own place: the local application data folder followed by
// "\Morvanta\Lumivane\Lumivane.bmp"; empty when that folder is unknown.
std::string UserWallpaperBitmapPath(const std::string& localAppDataDirectory);

// The bitmap that the desktop names as the suite's wallpaper: the user's own when it exists,
// else the one in the Windows directory.
std::string WallpaperBitmapInUse(SystemSettings& system);

enum class BitmapSave {
  Saved,
  PictureUnusable,  // missing, unreadable or not a JPEG
  PlaceUnwritable,  // the bitmap or its temporary could not be written or put in place
  OutOfMemory,      // the memory to decode the picture could not be had
};

// Decodes the JPEG picture at its full size, upright as its EXIF orientation says, and saves it
// as a bitmap at bitmapPath. The new
// bitmap is written beside the old one and takes its place only when complete: any failure
// (missing or unreadable picture, not a JPEG, the memory to decode it not to be had, an unwritable
// folder, a path without a folder) leaves the old bitmap whole and no temporary beside it. Temporaries that killed writers left beside the bitmap are removed
// first (temporary_file.h).
BitmapSave SaveJpegAsBitmapAt(const std::string& picturePath, const std::string& bitmapPath);
bool SaveJpegAsBitmap(const std::string& picturePath, const std::string& bitmapPath);

// Names the bitmap as the desktop wallpaper.
void ApplyWallpaperBitmap(SystemSettings& system, const std::string& bitmapPath);

// Both steps at the bitmap's place: the Windows directory unless the user's own bitmap is in use
// or the Windows directory cannot be written, then the user's own place (its folders made as
// needed). Returns the path written and named, or empty when nothing was; outcome, when given,
// is set to how it went (a picture for which memory ran out is not tried at the other place).
// Nothing is shown: telling the user is the caller's part.
std::string WriteWallpaperBitmap(SystemSettings& system, const std::string& picturePath,
                                 BitmapSave* outcome = nullptr);

}  // namespace lumivane
