// An off-screen surface in plain memory that a scaled picture is drawn into: what the programs'
// bitmaps are, without a window system.
#pragma once

#include <cstdint>
#include <vector>

#include "picture/area_scaler.h"

namespace lumivane {

class MemorySurface : public ScaledImageTarget {
 public:
  bool Begin(int width, int height, int components) override {
    stride_ = (static_cast<std::size_t>(width) * static_cast<std::size_t>(components) + 3) & ~std::size_t{3};
    pixels_.assign(stride_ * static_cast<std::size_t>(height), 0);
    return true;
  }
  std::uint8_t* Row(int y) override { return pixels_.data() + stride_ * static_cast<std::size_t>(y); }
  bool HoldsRows() const override { return true; }
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

 private:
  std::size_t stride_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace lumivane
