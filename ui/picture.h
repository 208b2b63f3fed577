// A picture loaded from a file, the reader chosen by the file's extension (".jpg" and ".jpeg":
// JPEG). Loading reads the picture's size, upright as its EXIF orientation says (the decoder
// turns every picture, see picture/jpeg_decoder.h); its pixels are decoded when it is drawn, at
// the size it is drawn at (libjpeg's DCT scaling, then averaging the area each pixel covers), so
// that a big picture shown small costs little time and memory. Loading or drawing fails with an
// exception: an unknown extension, a file that cannot be opened, one that cannot be decoded.
#pragma once

#include <string>

#include "ui/bitmap.h"

namespace lumivane {

class TPicture {
 public:
  void LoadFromFile(const std::string& path);
  bool Empty() const { return width_ == 0; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Makes the bitmap width x height and decodes the whole picture into it.
  void DrawInto(TBitmap& bitmap, int width, int height) const;
  // The picture scaled to width x height, of which only the part at (left, top), partWidth x
  // partHeight, is kept in the bitmap.
  void DrawPartInto(TBitmap& bitmap, int width, int height, int left, int top, int partWidth, int partHeight) const;

 private:
  std::string path_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace lumivane
