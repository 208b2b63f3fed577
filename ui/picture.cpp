#include "ui/picture.h"

#include <cstdio>

#include "base/exceptions.h"
#include "base/text_case.h"
#include "picture/area_scaler.h"
#include "picture/jpeg_decoder.h"

namespace lumivane {

namespace {

class BitmapTarget : public ScaledImageTarget {
 public:
  explicit BitmapTarget(TBitmap& bitmap) : bitmap_(bitmap) {}
  bool Begin(int width, int height, int components) override {
    return bitmap_.SetSize(width, height, components == 1 ? 8 : 24);
  }
  std::uint8_t* Row(int y) override { return bitmap_.ScanLine(y); }
  bool HoldsRows() const override { return true; }

 private:
  TBitmap& bitmap_;
};

std::string ExtensionOf(const std::string& path) {
  const std::size_t dot = path.find_last_of('.');
  const std::size_t slash = path.find_last_of("\\/");
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return path.substr(dot);
}

[[noreturn]] void Fail(const std::string& path) {
  throw Exception("JPEG error: \"" + path + "\" cannot be read as a picture");
}

}  // namespace

void TPicture::LoadFromFile(const std::string& path) {
  width_ = height_ = 0;
  const std::string extension = ExtensionOf(path);
  if (!SameTextIgnoringCase(extension, ".jpg") && !SameTextIgnoringCase(extension, ".jpeg")) {
    throw Exception("Unknown picture file extension (" + extension + ")");
  }
  const auto frame = ReadJpegFrame(path);
  if (!frame) {
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
      std::fclose(f);
      Fail(path);
    }
    throw Exception("Cannot open file \"" + path + "\"");
  }
  path_ = path;
  width_ = frame->width;
  height_ = frame->height;
}

void TPicture::DrawInto(TBitmap& bitmap, int width, int height) const {
  DrawPartInto(bitmap, width, height, 0, 0, width, height);
}

void TPicture::DrawPartInto(TBitmap& bitmap, int width, int height, int left, int top, int partWidth,
                            int partHeight) const {
  if (Empty() || width <= 0 || height <= 0) Fail(path_);
  BitmapTarget target(bitmap);
  const bool whole = left == 0 && top == 0 && partWidth == width && partHeight == height;
  CroppedImageTarget part(left, top, partWidth, partHeight, target);
  AreaScaler scaler(width, height, whole ? static_cast<ScaledImageTarget&>(target) : part);
  if (DecodeJpegFile(path_, scaler) != JpegResult::Ok) {
    bitmap.Clear();
    Fail(path_);
  }
}

}  // namespace lumivane
