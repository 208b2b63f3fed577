#include "wallpaper_bitmap.h"

#include <cstdio>

#include "bmp_writer.h"
#include "file_replace.h"
#include "jpeg_decoder.h"
#include "store_layout.h"
#include "temporary_file.h"

namespace lumivane {

std::string WallpaperBitmapPath(const std::string& windowsDirectory) {
  if (windowsDirectory.empty()) return {};
  return windowsDirectory + "\\" + store::kWallpaperBitmapFile;
}

bool SaveJpegAsBitmap(const std::string& picturePath, const std::string& bitmapPath) {
  // A bitmap needs a folder: "\Lumivane.bmp" (the Windows directory unknown) would land on the
  // current drive, a bare name in the current folder.
  if (SplitPath(bitmapPath).folder.empty()) return false;
  RemoveLeftoverTemporaries(bitmapPath);
  const std::string temporary = TemporaryNameBeside(bitmapPath);
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) return false;
  BmpFileSink sink(file);
  const bool decoded = DecodeJpegFile(picturePath, sink) == JpegResult::Ok;
  const bool closed = std::fclose(file) == 0;
  if (decoded && closed && ReplaceFileWith(temporary, bitmapPath)) return true;
  std::remove(temporary.c_str());
  return false;
}

void ApplyWallpaperBitmap(SystemSettings& system, const std::string& bitmapPath) {
  system.SetDeskWallpaper(bitmapPath);
}

bool WriteWallpaperBitmap(SystemSettings& system, const std::string& picturePath,
                          const std::string& bitmapPath) {
  if (!SaveJpegAsBitmap(picturePath, bitmapPath)) return false;
  ApplyWallpaperBitmap(system, bitmapPath);
  return true;
}

}  // namespace lumivane
