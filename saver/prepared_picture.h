// A picture made ready to be drawn: its header read, its layout decided, and the part of it that
// the window can ever show decoded at the size it is drawn at (for a pan, the part of the pan's
// bitmap). A picture prepared ahead and one that a tick must wait for go through these same
// steps, so they have the same pixels.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "picture/area_scaler.h"
#include "saver/picture_layout.h"

namespace lumivane {

// Everything that decides what a tick shows for one entry.
struct PictureRequest {
  int index = -1;  // of the entry in the enabled list
  std::string path;
  bool panMarked = false;
  bool stretch = false;
  int clientWidth = 0;
  int clientHeight = 0;
  double scaleX = 1;
  double scaleY = 1;
  bool operator==(const PictureRequest&) const = default;
};

// Decoded rows, top row first, each padded to four bytes as a device-independent bitmap's rows;
// 3 components (blue, green, red) or 1 (grey).
class DecodedImage : public ScaledImageTarget {
 public:
  bool Begin(int width, int height, int components) override;
  std::uint8_t* Row(int y) override;
  bool HoldsRows() const override { return true; }

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Components() const { return components_; }
  std::size_t Stride() const { return stride_; }
  const std::uint8_t* Pixels() const { return pixels_.data(); }
  bool Empty() const { return pixels_.empty(); }
  void Clear();

 private:
  int width_ = 0;
  int height_ = 0;
  int components_ = 0;
  std::size_t stride_ = 0;
  std::vector<std::uint8_t> pixels_;
};

struct PreparedPicture {
  PictureRequest request;
  bool loaded = false;   // the header was read: the file exists and is a JPEG within the budget
  bool decoded = false;  // image holds the pixels that the layout draws
  bool cancelled = false;
  int width = 0;  // the picture's own size, upright
  int height = 0;
  PictureLayout layout;
  Size scaled;  // the picture as drawn: the box, or the pan's bitmap
  Box part;     // the part of scaled that image holds
  DecodedImage image;
};

// Reads, lays out and decodes; stops early (cancelled, not decoded) when cancelled turns true.
PreparedPicture PreparePicture(const PictureRequest& request, const std::atomic<bool>& cancelled);

}  // namespace lumivane
