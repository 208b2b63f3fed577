// Windows bitmap files as the class library's bitmap saves them: BITMAPFILEHEADER,
// BITMAPINFOHEADER, then bottom-up rows padded to four bytes; 24 bits per pixel, or 8 bits with a
// 256-entry grey palette for grey pictures.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "picture/jpeg_decoder.h"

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

// Writes the headers, then each row at its bottom-up place in the file, so that the picture is
// never held whole in memory.
class BmpFileSink : public JpegRowSink {
 public:
  explicit BmpFileSink(std::FILE* file) : file_(file) {}
  bool Begin(const JpegFrame& frame) override;
  bool Row(int y, const std::uint8_t* pixels) override;

 private:
  std::FILE* file_;
  JpegFrame frame_;
  BmpLayout layout_{};
  std::string padded_;
};

}  // namespace lumivane
