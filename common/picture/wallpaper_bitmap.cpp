#include "wallpaper_bitmap.h"

#include <chrono>
#include <cstdio>
#include <random>

#include "bmp_writer.h"
#include "file_replace.h"
#include "jpeg_decoder.h"
#include "store_layout.h"

namespace lumivane {

namespace {

std::string TemporaryNameBeside(const std::string& path) {
  std::random_device random;
  const auto now = static_cast<unsigned long long>(
      std::chrono::steady_clock::now().time_since_epoch().count());
  return path + "." + std::to_string(random() ^ (now & 0xFFFFFFFFu)) + ".tmp";
}

}  // namespace

std::string WallpaperBitmapPath(const std::string& windowsDirectory) {
  return windowsDirectory + "\\" + store::kWallpaperBitmapFile;
}

bool SaveJpegAsBitmap(const std::string& picturePath, const std::string& bitmapPath) {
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
