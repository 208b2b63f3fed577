#include "picture/upright_sink.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

#include "picture/orientation.h"

namespace lumivane {

namespace {

template <int Components>
void Gather(const std::uint8_t* from, std::ptrdiff_t step, int count, std::uint8_t* to) {
  for (int i = 0; i < count; ++i, from += step, to += Components) {
    for (int k = 0; k < Components; ++k) to[k] = from[k];
  }
}

// Rows count of the band from the pixels at from[0 .. count - 1], each row's next pixel a step
// further on.
template <int Components>
void GatherBand(const std::uint8_t* const* from, int count, std::ptrdiff_t step, int width, std::uint8_t* band,
                std::size_t rowBytes) {
  for (int x = 0; x < width; ++x) {
    const std::ptrdiff_t offset = step * x;
    std::uint8_t* to = band + static_cast<std::size_t>(x) * Components;
    for (int b = 0; b < count; ++b, to += rowBytes) {
      const std::uint8_t* pixel = from[b] + offset;
      for (int k = 0; k < Components; ++k) to[k] = pixel[k];
    }
  }
}

}  // namespace

int UprightSink::ScaleDenominator(int width, int height) {
  if (SwapsSides(orientation_)) std::swap(width, height);
  return upright_.ScaleDenominator(width, height);
}

bool UprightSink::Begin(const JpegFrame& frame) {
  stored_ = frame;
  JpegFrame upright = frame;
  if (SwapsSides(orientation_)) std::swap(upright.width, upright.height);
  if (!upright_.Begin(upright)) return false;
  storedRowBytes_ = static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.components);
  // Memory that cannot be had throws (std::bad_alloc), which the decoder reports as such.
  row_.resize(static_cast<std::size_t>(upright.width) * static_cast<std::size_t>(frame.components));
  if (SwapsSides(orientation_)) band_.resize(row_.size() * kBand);
  if (orientation_ != 2) {
    picture_ = std::make_unique_for_overwrite<std::uint8_t[]>(storedRowBytes_ * static_cast<std::size_t>(frame.height));
  }
  return true;
}

bool UprightSink::Row(int y, const std::uint8_t* pixels) {
  if (orientation_ == 2) {
    const std::ptrdiff_t c = stored_.components;
    const std::uint8_t* last = pixels + static_cast<std::ptrdiff_t>(storedRowBytes_) - c;
    if (c == 3) {
      Gather<3>(last, -c, stored_.width, row_.data());
    } else {
      Gather<1>(last, -c, stored_.width, row_.data());
    }
    return upright_.Row(y, row_.data());
  }
  std::memcpy(picture_.get() + storedRowBytes_ * static_cast<std::size_t>(y), pixels, storedRowBytes_);
  return y < stored_.height - 1 || GiveUprightRows();
}

bool UprightSink::GiveUprightRows() {
  const int c = stored_.components;
  const std::size_t rowBytes = row_.size();
  const auto at = [&](const StoredWalk& walk) {
    return picture_.get() + storedRowBytes_ * static_cast<std::size_t>(walk.y) +
           static_cast<std::size_t>(walk.x) * static_cast<std::size_t>(c);
  };
  if (!SwapsSides(orientation_)) {
    // Each upright row is a stored row, mirrored or as it is.
    for (int y = 0; y < stored_.height; ++y) {
      const StoredWalk walk = UprightRowWalk(orientation_, stored_.width, stored_.height, y);
      const std::uint8_t* row = at(walk);
      if (walk.dx != 1) {
        if (c == 3) {
          Gather<3>(row, -3, stored_.width, row_.data());
        } else {
          Gather<1>(row, -1, stored_.width, row_.data());
        }
        row = row_.data();
      }
      if (!upright_.Row(y, row)) return false;
    }
    return true;
  }
  // Each upright row is a stored column. They are gathered a band of neighbouring columns at a
  // time, so that each stored row is read a band's width at once rather than one pixel per row.
  const int rows = stored_.width;
  const int width = stored_.height;
  for (int first = 0; first < rows; first += kBand) {
    const int count = std::min(kBand, rows - first);
    const std::uint8_t* from[kBand];
    std::ptrdiff_t step = 0;
    for (int b = 0; b < count; ++b) {
      const StoredWalk walk = UprightRowWalk(orientation_, stored_.width, stored_.height, first + b);
      from[b] = at(walk);
      step = static_cast<std::ptrdiff_t>(walk.dy) * static_cast<std::ptrdiff_t>(storedRowBytes_);
    }
    if (c == 3) {
      GatherBand<3>(from, count, step, width, band_.data(), rowBytes);
    } else {
      GatherBand<1>(from, count, step, width, band_.data(), rowBytes);
    }
    for (int b = 0; b < count; ++b) {
      if (!upright_.Row(first + b, band_.data() + rowBytes * static_cast<std::size_t>(b))) return false;
    }
  }
  return true;
}

}  // namespace lumivane
