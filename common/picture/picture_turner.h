// Stands a picture upright as its rows arrive, without holding it whole: the stored rows (top row
// first) go to a target that holds its rows (image_target.h), each put at its upright place.
// Mirrors and half turns (orientations 2 to 4) put each stored row as an upright row. When the
// sides swap (5 to 8) an upright row is a stored column: the turner keeps a band of stored rows,
// and once the band is full puts, into every upright row, the band's run of pixels in it. Only
// the band is held: a few megabytes, however big the picture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "picture/image_target.h"

namespace lumivane {

// The band of stored rows that the turner keeps when the sides swap: as many rows as fit this
// many bytes and a sixteenth of the picture, at least kMinTurnBandRows (fewer only when the
// picture has fewer). A bigger band puts longer runs, fewer of them.
inline constexpr std::size_t kTurnBandBytes = 8u * 1024 * 1024;
inline constexpr int kTurnBandsAtLeast = 16;
inline constexpr int kMinTurnBandRows = 16;

// How many stored rows of rowBytes each a band holds, for a picture of the given height.
int TurnBandRows(std::size_t rowBytes, int height, std::size_t bandBytes = kTurnBandBytes);

// As a target itself, it takes the stored rows (Row, RowDone), top row first.
class PictureTurner : public ScaledImageTarget {
 public:
  PictureTurner() = default;
  // The orientation (1 to 8, orientation.h) and where the upright picture goes; before Begin.
  void Turn(int orientation, ScaledImageTarget& upright, std::size_t bandBytes = kTurnBandBytes);

  // The stored size; begins the upright target at the upright size.
  bool Begin(int width, int height, int components) override;
  std::uint8_t* Row(int y) override;
  void RowDone(int y) override;

  // Stored row y, top row first; false when the target could not take it.
  bool Take(int y, const std::uint8_t* pixels);
  // Whether every row taken was put.
  bool Ok() const { return ok_; }

 private:
  bool PutBand();

  int orientation_ = 1;
  ScaledImageTarget* upright_ = nullptr;
  std::size_t bandBytes_ = kTurnBandBytes;
  int width_ = 0;  // stored
  int height_ = 0;
  int components_ = 0;
  std::size_t rowBytes_ = 0;
  std::vector<std::uint8_t> row_;   // a stored row as the scaler writes it, or a mirrored row
  int bandRows_ = 0;
  int bandFirst_ = 0;               // stored row of the band's first row
  int bandCount_ = 0;
  std::vector<std::uint8_t> band_;  // the band's stored rows
  std::vector<std::uint8_t> run_;   // one upright row's run of pixels from the band
  bool ok_ = true;
};

}  // namespace lumivane
