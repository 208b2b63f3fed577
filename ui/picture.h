// A picture loaded from a file, the reader chosen by the file's extension (".jpg" and ".jpeg":
// JPEG). Loading fails with an exception: an unknown extension, a file that cannot be opened,
// or one that cannot be decoded.
#pragma once

#include <string>

#include "bitmap.h"

namespace lumivane {

class TPicture {
 public:
  void LoadFromFile(const std::string& path);
  int Width() const { return bitmap_.Width(); }
  int Height() const { return bitmap_.Height(); }
  const TBitmap& Graphic() const { return bitmap_; }

 private:
  TBitmap bitmap_;
};

}  // namespace lumivane
