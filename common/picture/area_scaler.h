// Brings decoded rows to an exact size, each output pixel the average of the area of the input
// that it covers (a box filter over fractional areas): shrinking keeps every input pixel's share,
// with no skipped rows or columns. Rows stream through: only the output and a few rows of sums
// are held. As a JpegRowSink it also asks libjpeg to decode at the smallest of 1/2, 1/4 or 1/8
// that is still at least the output size, so that big pictures cost little to shrink.
#pragma once

#include <cstdint>
#include <vector>

#include "picture/jpeg_decoder.h"

namespace lumivane {

// Where the output rows go.
class ScaledImageTarget {
 public:
  virtual ~ScaledImageTarget() = default;
  // Makes room for the output; false refuses it.
  virtual bool Begin(int width, int height, int components) = 0;
  // Row y of the output (top row first), width x components bytes long.
  virtual std::uint8_t* Row(int y) = 0;
  // Row y has been written.
  virtual void RowDone(int /*y*/) {}
};

// Keeps only a window of the output: columns left .. left + width - 1 of rows top .. top +
// height - 1, for a picture whose parts outside that window will never be seen.
class CroppedImageTarget : public ScaledImageTarget {
 public:
  CroppedImageTarget(int left, int top, int width, int height, ScaledImageTarget& kept)
      : left_(left), top_(top), width_(width), height_(height), kept_(kept) {}
  bool Begin(int width, int height, int components) override;
  std::uint8_t* Row(int y) override;
  void RowDone(int y) override;

 private:
  int left_, top_, width_, height_;
  int components_ = 0;
  ScaledImageTarget& kept_;
  std::vector<std::uint8_t> scratch_;
};

class AreaScaler : public JpegRowSink {
 public:
  AreaScaler(int outputWidth, int outputHeight, ScaledImageTarget& target);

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

  int outW_;
  int outH_;
  ScaledImageTarget& target_;
  JpegFrame in_;
  bool identity_ = false;
  std::vector<Share> columnShares_;  // per input column
  std::vector<float> shareWeights_;
  // Shrinking across, every input column gives to one output column or two neighbours.
  bool shrinkAcross_ = false;
  std::vector<int> shrinkFirst_;
  std::vector<float> shrinkWeight0_;
  std::vector<float> shrinkWeight1_;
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
