// Row sinks for the decode harnesses.
#pragma once

#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "picture/jpeg_decoder.h"

// Keeps every row, so that each byte libjpeg hands over is read (and checked by the sanitizers).
class KeepingSink : public lumivane::JpegRowSink {
 public:
  bool Begin(const lumivane::JpegFrame& f) override {
    FUZZ_CHECK(f.width > 0 && f.height > 0 && (f.components == 1 || f.components == 3));
    frame = f;
    pixels.reserve(static_cast<std::size_t>(f.width) * static_cast<std::size_t>(f.height) *
                   static_cast<std::size_t>(f.components));
    return true;
  }
  bool Row(int y, const std::uint8_t* row) override {
    FUZZ_CHECK(y == rows);
    ++rows;
    pixels.append(reinterpret_cast<const char*>(row), static_cast<std::size_t>(frame.width * frame.components));
    return true;
  }
  lumivane::JpegFrame frame;
  int rows = 0;
  std::string pixels;
};
