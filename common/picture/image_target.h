// Where a picture's rows go once decoded (and scaled): row by row, top row first; or, to a
// target that holds its rows until the end (an off-screen bitmap, a bitmap file), parts of rows
// in any order, which is how a turned picture arrives (picture_turner.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace lumivane {

class ScaledImageTarget {
 public:
  virtual ~ScaledImageTarget() = default;
  // Makes room for the output; false refuses it.
  virtual bool Begin(int width, int height, int components) = 0;
  // Row y of the output (top row first), width x components bytes long.
  virtual std::uint8_t* Row(int y) = 0;
  // Row y has been written.
  virtual void RowDone(int /*y*/) {}
  // Whether every row stays where Row gives it until the end, so that Put may write any part of
  // any row at any time.
  virtual bool HoldsRows() const { return false; }
  // Writes size bytes into row y from byte at on; only for a target that holds its rows, which is
  // then written by Put alone (no RowDone). False when they could not be written.
  virtual bool Put(int y, std::size_t at, const std::uint8_t* bytes, std::size_t size) {
    std::memcpy(Row(y) + at, bytes, size);
    return true;
  }
};

}  // namespace lumivane
