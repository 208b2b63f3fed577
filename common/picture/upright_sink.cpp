#include "picture/upright_sink.h"

#include <cstddef>
#include <cstring>
#include <new>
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
  try {
    row_.resize(static_cast<std::size_t>(upright.width) * static_cast<std::size_t>(frame.components));
    if (orientation_ != 2) {
      picture_ = std::make_unique_for_overwrite<std::uint8_t[]>(storedRowBytes_ * static_cast<std::size_t>(frame.height));
    }
  } catch (const std::bad_alloc&) {
    return false;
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
  const int rows = SwapsSides(orientation_) ? stored_.width : stored_.height;
  const int width = SwapsSides(orientation_) ? stored_.height : stored_.width;
  for (int y = 0; y < rows; ++y) {
    const StoredWalk walk = UprightRowWalk(orientation_, stored_.width, stored_.height, y);
    const std::uint8_t* first = picture_.get() + storedRowBytes_ * static_cast<std::size_t>(walk.y) +
                                static_cast<std::size_t>(walk.x) * static_cast<std::size_t>(c);
    const std::uint8_t* row = first;
    if (walk.dx != 1 || walk.dy != 0) {
      const std::ptrdiff_t step = static_cast<std::ptrdiff_t>(walk.dy) * static_cast<std::ptrdiff_t>(storedRowBytes_) +
                                  static_cast<std::ptrdiff_t>(walk.dx) * c;
      if (c == 3) {
        Gather<3>(first, step, width, row_.data());
      } else {
        Gather<1>(first, step, width, row_.data());
      }
      row = row_.data();
    }
    if (!upright_.Row(y, row)) return false;
  }
  return true;
}

}  // namespace lumivane
