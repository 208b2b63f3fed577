// Brings decoded rows to an exact size, each output pixel the average of the area of the input
// that it covers (a box filter over fractional areas): shrinking keeps every input pixel's share,
// with no skipped rows or columns. Rows stream through: only the output and a few rows of sums
// are held. As a JpegRowSink it also asks libjpeg to decode at the smallest of 1/2, 1/4 or 1/8
// that is still at least the output size, so that big pictures cost little to shrink.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "picture/image_target.h"
#include "picture/jpeg_decoder.h"
#include "picture/orientation.h"
#include "picture/picture_turner.h"

namespace lumivane {


// Keeps only a window of the output: columns left .. left + width - 1 of rows top .. top +
// height - 1, for a picture whose parts outside that window will never be seen.
class CroppedImageTarget : public ScaledImageTarget {
 public:
  CroppedImageTarget(int left, int top, int width, int height, ScaledImageTarget& kept)
      : left_(left), top_(top), width_(width), height_(height), kept_(kept) {}
  bool Begin(int width, int height, int components) override;
  std::uint8_t* Row(int y) override;
  void RowDone(int y) override;
  bool HoldsRows() const override { return kept_.HoldsRows(); }
  bool Put(int y, std::size_t at, const std::uint8_t* bytes, std::size_t size) override;

 private:
  int left_, top_, width_, height_;
  int components_ = 0;
  ScaledImageTarget& kept_;
  std::vector<std::uint8_t> scratch_;
};

// A target that holds its rows (an off-screen bitmap) gets a picture with an EXIF orientation
// scaled as it is stored, each scaled row put in its turned place (picture_turner.h): the
// decoded picture is never held whole. Any other target gets upright rows from the decoder.
class AreaScaler : public JpegRowSink {
 public:
  AreaScaler(int outputWidth, int outputHeight, ScaledImageTarget& target);

  bool TurnsItself(int orientation) override;
  int ScaleDenominator(int width, int height) override;
  bool Begin(const JpegFrame& frame) override;
  bool Row(int y, const std::uint8_t* pixels) override;

 private:
  struct Span {
    int first;                   // first input index that contributes
    std::vector<float> weights;  // one per contributing input index, summing to 1
  };
  // What one input pixel gives: to outputs first .. first + count - 1, each with its weight.
  struct Share {
    int first;
    int count;
    int weightsAt;  // index of its first weight in shareWeights_
  };
  static std::vector<Span> Spans(int input, int output);
  // Across, one row of sums (input width) into scaledRow_ (output width).
  template <int Components>
  void ScaleAcross(const float* sums);
  template <int Components>
  void ShrinkAcross(const float* sums);
  void Emit(int y, const std::vector<float>& sums);
  // Whether the rows so far reached the target.
  bool Written() const;

  int outW_;  // as the rows come in: the output's size, its sides swapped when it is turned
  int outH_;
  ScaledImageTarget& target_;
  ScaledImageTarget* out_;  // target_, or turner_ in front of it
  int orientation_ = kUpright;
  PictureTurner turner_;
  JpegFrame in_;
  bool identity_ = false;
  std::vector<Share> columnShares_;  // per input column
  std::vector<float> shareWeights_;
  // Shrinking across, every input column gives to one output column or two neighbours.
  bool shrinkAcross_ = false;
  std::vector<int> shrinkFirst_;
  std::vector<float> shrinkWeight0_;
  std::vector<float> shrinkWeight1_;
  // Per output column (and one past the last), the first input column whose first output it is.
  std::vector<int> shrinkStart_;
  std::vector<Span> rows_;  // per output row
  std::vector<float> scaledRow_;
  // Down first: sums of input rows (at the input width) for the output rows not yet complete,
  // in a ring of reused rows; across once per output row.
  std::vector<std::vector<float>> pending_;
  std::vector<bool> pendingFresh_;  // no input row has given to it yet
  int firstPending_ = 0;
  int pendingCount_ = 0;
};

}  // namespace lumivane
