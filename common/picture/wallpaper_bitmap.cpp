#include "picture/wallpaper_bitmap.h"

#include <cstdio>

#include "picture/bmp_writer.h"
#include "picture/file_access.h"
#include "picture/file_replace.h"
#include "picture/folders.h"
#include "picture/jpeg_decoder.h"
#include "picture/temporary_file.h"
#include "store/store_layout.h"

namespace lumivane {

std::string WallpaperBitmapPath(const std::string& windowsDirectory) {
  if (windowsDirectory.empty()) return {};
  return windowsDirectory + "\\" + store::kWallpaperBitmapFile;
}

std::string UserWallpaperBitmapPath(const std::string& localAppDataDirectory) {
  if (localAppDataDirectory.empty()) return {};
  return localAppDataDirectory + "\\Morvanta\\Lumivane\\" + store::kWallpaperBitmapFile;
}

std::string WallpaperBitmapInUse(SystemSettings& system) {
  const std::string user = UserWallpaperBitmapPath(system.LocalAppDataDirectory());
  if (!user.empty() && FileExists(user)) return user;
  return WallpaperBitmapPath(system.WindowsDirectory());
}

BitmapSave SaveJpegAsBitmapAt(const std::string& picturePath, const std::string& bitmapPath) {
  // A bitmap needs a folder: "\Lumivane.bmp" (the Windows directory unknown) would land on the
  // current drive, a bare name in the current folder.
  if (SplitPath(bitmapPath).folder.empty()) return BitmapSave::PlaceUnwritable;
  RemoveLeftoverTemporaries(bitmapPath);
  const std::string temporary = TemporaryNameBeside(bitmapPath);
  std::FILE* file = OpenFileAt(temporary, "wb");
  if (file == nullptr) return BitmapSave::PlaceUnwritable;
  BmpFileSink sink(file);
  const JpegResult decoded = DecodeJpegFile(picturePath, sink);
  const bool closed = std::fclose(file) == 0;
  BitmapSave result = decoded == JpegResult::OutOfMemory ? BitmapSave::OutOfMemory : BitmapSave::PictureUnusable;
  if (decoded == JpegResult::Ok) {
    result = closed && ReplaceFileWith(temporary, bitmapPath) ? BitmapSave::Saved : BitmapSave::PlaceUnwritable;
  }
  if (result != BitmapSave::Saved) RemoveFileAt(temporary);
  return result;
}

bool SaveJpegAsBitmap(const std::string& picturePath, const std::string& bitmapPath) {
  return SaveJpegAsBitmapAt(picturePath, bitmapPath) == BitmapSave::Saved;
}

void ApplyWallpaperBitmap(SystemSettings& system, const std::string& bitmapPath) {
  system.SetDeskWallpaper(bitmapPath);
}

std::string WriteWallpaperBitmap(SystemSettings& system, const std::string& picturePath, BitmapSave* outcome) {
  BitmapSave ignored;
  BitmapSave& result = outcome != nullptr ? *outcome : ignored;
  const std::string user = UserWallpaperBitmapPath(system.LocalAppDataDirectory());
  if (user.empty() || !FileExists(user)) {
    const std::string windows = WallpaperBitmapPath(system.WindowsDirectory());
    result = SaveJpegAsBitmapAt(picturePath, windows);
    switch (result) {
      case BitmapSave::Saved:
        ApplyWallpaperBitmap(system, windows);
        return windows;
      case BitmapSave::PictureUnusable:
      case BitmapSave::OutOfMemory:
        return {};
      case BitmapSave::PlaceUnwritable:
        break;
    }
  }
  result = BitmapSave::PlaceUnwritable;
  if (user.empty() || !MakeFolders(SplitPath(user).folder)) return {};
  result = SaveJpegAsBitmapAt(picturePath, user);
  if (result != BitmapSave::Saved) return {};
  ApplyWallpaperBitmap(system, user);
  return user;
}

}  // namespace lumivane
