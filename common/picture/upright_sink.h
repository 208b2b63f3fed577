// Stands a decoded picture upright on its way to the sink that wants it so: the sink is given
// the upright size and the upright rows, top row first, as if the picture had been stored
// upright. Mirroring left to right (orientation 2) goes row by row; every other orientation needs
// the stored picture's last row before its first upright row, so the picture is held once, at
// the size it is decoded at, and the upright rows are gathered from it when its last row has
// arrived. A picture too big to be held is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "picture/jpeg_decoder.h"

namespace lumivane {

class UprightSink : public JpegRowSink {
 public:
  // orientation: 2 to 8 (orientation.h).
  UprightSink(JpegRowSink& upright, int orientation) : upright_(upright), orientation_(orientation) {}

  int ScaleDenominator(int width, int height) override;
  bool Begin(const JpegFrame& frame) override;
  bool Row(int y, const std::uint8_t* pixels) override;

 private:
  bool GiveUprightRows();

  JpegRowSink& upright_;
  int orientation_;
  JpegFrame stored_;
  std::size_t storedRowBytes_ = 0;
  std::unique_ptr<std::uint8_t[]> picture_;  // the stored rows, when held
  std::vector<std::uint8_t> row_;            // one upright row
  static constexpr int kBand = 16;
  std::vector<std::uint8_t> band_;           // upright rows gathered together, when the sides swap
};

}  // namespace lumivane
