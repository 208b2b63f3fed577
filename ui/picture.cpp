#include "picture.h"

#include <cstring>

#include "exceptions.h"
#include "jpeg_decoder.h"
#include "text_case.h"

namespace lumivane {

namespace {

// Decodes straight into the bitmap's rows.
class BitmapSink : public JpegRowSink {
 public:
  explicit BitmapSink(TBitmap& bitmap) : bitmap_(bitmap) {}
  bool Begin(const JpegFrame& frame) override {
    bytes_ = static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.components);
    return bitmap_.SetSize(frame.width, frame.height, frame.components == 1 ? 8 : 24);
  }
  bool Row(int y, const std::uint8_t* pixels) override {
    std::memcpy(bitmap_.ScanLine(y), pixels, bytes_);
    return true;
  }

 private:
  TBitmap& bitmap_;
  std::size_t bytes_ = 0;
};

std::string ExtensionOf(const std::string& path) {
  const std::size_t dot = path.find_last_of('.');
  const std::size_t slash = path.find_last_of("\\/");
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  return path.substr(dot);
}

}  // namespace

void TPicture::LoadFromFile(const std::string& path) {
  const std::string extension = ExtensionOf(path);
  if (!SameTextIgnoringCase(extension, ".jpg") && !SameTextIgnoringCase(extension, ".jpeg")) {
    throw Exception("Unknown picture file extension (" + extension + ")");
  }
  BitmapSink sink(bitmap_);
  switch (DecodeJpegFile(path, sink)) {
    case JpegResult::Ok:
      return;
    case JpegResult::CannotOpen:
      bitmap_.Clear();
      throw Exception("Cannot open file \"" + path + "\"");
    default:
      bitmap_.Clear();
      throw Exception("JPEG error: \"" + path + "\" cannot be read as a picture");
  }
}

}  // namespace lumivane
