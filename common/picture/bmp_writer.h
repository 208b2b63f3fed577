// Windows bitmap files as the class library's bitmap saves them: BITMAPFILEHEADER,
// BITMAPINFOHEADER, then bottom-up rows padded to four bytes; 24 bits per pixel, or 8 bits with a
// 256-entry grey palette for grey pictures.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "picture/image_target.h"
#include "picture/jpeg_decoder.h"
#include "picture/picture_turner.h"

namespace lumivane {

struct BmpLayout {
  std::uint32_t paletteBytes;
  std::uint32_t rowStride;
  std::uint32_t pixelOffset;
  std::uint64_t fileSize;
};

// The layout of a bitmap of the frame. A frame whose row would not fit 32 bits gets a stride of 0
// and the largest file size, which no file can have.
BmpLayout BmpLayoutFor(const JpegFrame& frame);

// A bitmap file as a target that holds its rows: Begin writes the headers and sizes the file
// whole (its padding zeros), then every row, or part of a row, is written straight to its
// bottom-up place. The picture is never held in memory.
class BmpFileTarget : public ScaledImageTarget {
 public:
  explicit BmpFileTarget(std::FILE* file) : file_(file) {}
  bool Begin(int width, int height, int components) override;
  std::uint8_t* Row(int y) override;
  void RowDone(int y) override;
  bool HoldsRows() const override { return true; }
  bool Put(int y, std::size_t at, const std::uint8_t* bytes, std::size_t size) override;
  // Whether everything so far reached the file.
  bool Ok() const { return ok_; }

 private:
  std::FILE* file_;
  JpegFrame frame_;
  BmpLayout layout_{};
  std::string row_;
  bool ok_ = false;
};

// The decoded picture as a bitmap file, standing upright as its EXIF orientation says: stored
// rows are put at their upright places in the file (picture_turner.h), so that a turned picture
// costs no more memory than an upright one.
class BmpFileSink : public JpegRowSink {
 public:
  explicit BmpFileSink(std::FILE* file) : target_(file) { turner_.Turn(1, target_); }
  bool TurnsItself(int orientation) override;
  bool Begin(const JpegFrame& frame) override;
  bool Row(int y, const std::uint8_t* pixels) override;

 private:
  BmpFileTarget target_;
  PictureTurner turner_;
};

}  // namespace lumivane
