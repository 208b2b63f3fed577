#include "picture/picture_turner.h"

#include <algorithm>
#include <cstring>

#include "picture/orientation.h"

namespace lumivane {

namespace {

template <int Components>
void Mirror(const std::uint8_t* from, int width, std::uint8_t* to) {
  const std::uint8_t* pixel = from + static_cast<std::ptrdiff_t>(width - 1) * Components;
  for (int x = 0; x < width; ++x, pixel -= Components, to += Components) {
    for (int k = 0; k < Components; ++k) to[k] = pixel[k];
  }
}

// count pixels, one from each of count rows rowBytes apart, into run; reversed when step is -1.
template <int Components>
void Column(const std::uint8_t* first, std::size_t rowBytes, int count, int step, std::uint8_t* run) {
  std::uint8_t* to = step > 0 ? run : run + static_cast<std::ptrdiff_t>(count - 1) * Components;
  const std::ptrdiff_t advance = step > 0 ? Components : -Components;
  for (int b = 0; b < count; ++b, first += rowBytes, to += advance) {
    for (int k = 0; k < Components; ++k) to[k] = first[k];
  }
}

}  // namespace

int TurnBandRows(std::size_t rowBytes, int height, std::size_t bandBytes) {
  if (height <= 0) return 0;
  const std::size_t fit = rowBytes == 0 ? static_cast<std::size_t>(height) : bandBytes / rowBytes;
  // A band is a small part of the picture however small the picture is.
  const std::size_t part = static_cast<std::size_t>(height) / kTurnBandsAtLeast;
  const std::size_t rows = std::max<std::size_t>(std::min(fit, part), kMinTurnBandRows);
  return static_cast<int>(std::min<std::size_t>(rows, static_cast<std::size_t>(height)));
}

void PictureTurner::Turn(int orientation, ScaledImageTarget& upright, std::size_t bandBytes) {
  orientation_ = IsOrientation(orientation) ? orientation : kUpright;
  upright_ = &upright;
  bandBytes_ = bandBytes;
}

bool PictureTurner::Begin(int width, int height, int components) {
  if (upright_ == nullptr || width <= 0 || height <= 0) return false;
  width_ = width;
  height_ = height;
  components_ = components;
  ok_ = true;
  bandFirst_ = 0;
  bandCount_ = 0;
  rowBytes_ = static_cast<std::size_t>(width) * static_cast<std::size_t>(components);
  const bool swaps = SwapsSides(orientation_);
  // The target first: it refuses a picture too big for it before anything is taken for it here.
  if (!(swaps ? upright_->Begin(height, width, components) : upright_->Begin(width, height, components))) {
    return false;
  }
  // Memory that cannot be had throws (std::bad_alloc), which the decoder reports as such.
  row_.assign(rowBytes_, 0);
  band_.clear();
  run_.clear();
  bandRows_ = 0;
  if (swaps) {
    bandRows_ = TurnBandRows(rowBytes_, height, bandBytes_);
    band_.resize(rowBytes_ * static_cast<std::size_t>(bandRows_));
    run_.resize(static_cast<std::size_t>(bandRows_) * static_cast<std::size_t>(components));
  }
  return true;
}

std::uint8_t* PictureTurner::Row(int) { return row_.data(); }

void PictureTurner::RowDone(int y) { Take(y, row_.data()); }

bool PictureTurner::Take(int y, const std::uint8_t* pixels) {
  if (!ok_) return false;
  if (!SwapsSides(orientation_)) {
    const StoredWalk walk = UprightRowWalk(orientation_, width_, height_, y);
    // The stored row y is the upright row whose walk starts on it.
    const int uprightY = walk.y == y ? y : height_ - 1 - y;
    if (walk.dx < 0) {
      // Mirror into a row of its own: pixels may be row_ itself.
      std::vector<std::uint8_t>& mirrored = run_;
      mirrored.resize(rowBytes_);
      if (components_ == 3) {
        Mirror<3>(pixels, width_, mirrored.data());
      } else {
        Mirror<1>(pixels, width_, mirrored.data());
      }
      pixels = mirrored.data();
    }
    ok_ = upright_->Put(uprightY, 0, pixels, rowBytes_);
    return ok_;
  }
  std::memcpy(band_.data() + rowBytes_ * static_cast<std::size_t>(bandCount_), pixels, rowBytes_);
  ++bandCount_;
  if (bandCount_ == bandRows_ || y == height_ - 1) ok_ = PutBand();
  return ok_;
}

bool PictureTurner::PutBand() {
  // Upright row u is stored column walk.x, its pixels walking the stored rows down (dy 1: upright
  // column = stored row) or up (dy -1: upright column = last stored row - stored row).
  const int c = components_;
  const std::size_t runBytes = static_cast<std::size_t>(bandCount_) * static_cast<std::size_t>(c);
  for (int u = 0; u < width_; ++u) {
    const StoredWalk walk = UprightRowWalk(orientation_, width_, height_, u);
    const std::uint8_t* first = band_.data() + static_cast<std::size_t>(walk.x) * static_cast<std::size_t>(c);
    if (c == 3) {
      Column<3>(first, rowBytes_, bandCount_, walk.dy, run_.data());
    } else {
      Column<1>(first, rowBytes_, bandCount_, walk.dy, run_.data());
    }
    const int column = walk.dy > 0 ? bandFirst_ : height_ - bandFirst_ - bandCount_;
    if (!upright_->Put(u, static_cast<std::size_t>(column) * static_cast<std::size_t>(c), run_.data(), runBytes)) {
      return false;
    }
  }
  bandFirst_ += bandCount_;
  bandCount_ = 0;
  return true;
}

}  // namespace lumivane
