/*
 * Scales rows as they arrive, first down and then across, and passes finished rows to a target,
 * directly or through a turner. Begin works out the weights of both directions; Row adds each
 * input row to the output rows it overlaps, and Emit brings a completed one to the output width
 * and rounds it to bytes. A turn has to be settled before the scale is chosen and before Begin,
 * since it can swap the output sides both rely on. Input rows must come in ascending order,
 * because the window of pending output rows moves only forward. CroppedImageTarget sits between a
 * producer of rows and another target and passes on just its window.
 */
#include "picture/area_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace lumivane {

AreaScaler::AreaScaler(int outputWidth, int outputHeight, ScaledImageTarget& target)
    : outW_(outputWidth), outH_(outputHeight), target_(target), out_(&target) {}

// A second turn is refused once orientation_ has left upright, as the sides would be swapped
// twice. For a 300 by 200 output and an orientation that swaps sides, rows are scaled to 200 by
// 300 and turner_ puts them in their places in the 300 by 200 target.
bool AreaScaler::TurnsItself(int orientation) {
  if (!target_.HoldsRows() || !IsOrientation(orientation) || orientation_ != kUpright) return false;
  // Scaled as stored: the stored picture is scaled to the output with its sides swapped back.
  orientation_ = orientation;
  if (SwapsSides(orientation)) std::swap(outW_, outH_);
  turner_.Turn(orientation, target_);
  out_ = &turner_;
  return true;
}

int AreaScaler::ScaleDenominator(int width, int height) {
  return LargestScaleDenominator(width, height, outW_, outH_);
}

// Input 5 to output 2 gives r = 2.5: output 0 takes inputs 0 to 2 with weights 0.4, 0.4 and 0.2,
// and output 1 takes inputs 2 to 4 with 0.2, 0.4 and 0.4. Enlarging works too: each output then
// lies within one input or across two.
std::vector<AreaScaler::Span> AreaScaler::Spans(int input, int output) {
  // Output pixel j covers [j * r, (j + 1) * r) of the input, r = input / output.
  std::vector<Span> spans(static_cast<std::size_t>(output));
  const double r = static_cast<double>(input) / output;
  for (int j = 0; j < output; ++j) {
    const double from = j * r;
    // Rounding could carry the last edge past the input; this clamp and the one on last keep the
    // indices in range.
    const double to = std::min<double>((j + 1) * r, input);
    const int first = static_cast<int>(std::floor(from));
    const int last = std::min(input - 1, static_cast<int>(std::ceil(to)) - 1);
    Span& span = spans[static_cast<std::size_t>(j)];
    span.first = first;
    for (int x = first; x <= last; ++x) {
      const double overlap = std::min<double>(x + 1, to) - std::max<double>(x, from);
      // Dividing by the covered length makes the weights sum to 1, so a flat colour keeps its
      // value.
      span.weights.push_back(static_cast<float>(overlap / (to - from)));
    }
  }
  return spans;
}

bool AreaScaler::Begin(const JpegFrame& frame) {
  if (outW_ <= 0 || outH_ <= 0) return false;
  in_ = frame;
  // At equal size no weights are built, and Row copies the bytes straight through.
  identity_ = frame.width == outW_ && frame.height == outH_;
  if (!out_->Begin(outW_, outH_, frame.components)) return false;
  if (!identity_) {
    // Across, each input column's shares of the output columns.
    const std::vector<Span> columns = Spans(frame.width, outW_);
    // Turns the spans round, from inputs per output to outputs per input. In the 5 to 2 case input
    // 2 lists output 0 and output 1, each with 0.2. As j ascends, each list is in output order.
    std::vector<std::vector<std::pair<int, float>>> byInput(static_cast<std::size_t>(frame.width));
    for (int j = 0; j < outW_; ++j) {
      const Span& span = columns[static_cast<std::size_t>(j)];
      for (std::size_t k = 0; k < span.weights.size(); ++k) {
        byInput[static_cast<std::size_t>(span.first) + k].emplace_back(j, span.weights[k]);
      }
    }
    columnShares_.clear();
    shareWeights_.clear();
    shrinkFirst_.clear();
    shrinkWeight0_.clear();
    shrinkWeight1_.clear();
    // When the output is no wider, an output column is at least one input column wide, so an input
    // column can reach two outputs at most and two weights suffice. Widening can spread it over
    // more, which needs the full lists of ScaleAcross.
    shrinkAcross_ = outW_ <= frame.width;
    for (const auto& shares : byInput) {
      const int first = shares.empty() ? 0 : shares.front().first;
      columnShares_.push_back({first, static_cast<int>(shares.size()), static_cast<int>(shareWeights_.size())});
      for (const auto& [j, w] : shares) shareWeights_.push_back(w);
      shrinkFirst_.push_back(first);
      shrinkWeight0_.push_back(shares.empty() ? 0.0f : shares[0].second);
      shrinkWeight1_.push_back(shares.size() > 1 ? shares[1].second : 0.0f);
    }
    // Filled with the input width as an end mark. Going backwards leaves the smallest x for each
    // output, and the second pass gives an output where no input starts its right neighbour's
    // value, hence an empty range. For 5 to 2 the result is 0, 3, 5.
    shrinkStart_.assign(static_cast<std::size_t>(outW_) + 1, frame.width);
    for (int x = frame.width - 1; x >= 0; --x) shrinkStart_[static_cast<std::size_t>(shrinkFirst_[static_cast<std::size_t>(x)])] = x;
    for (int j = outW_ - 1; j >= 0; --j) {
      shrinkStart_[static_cast<std::size_t>(j)] =
          std::min(shrinkStart_[static_cast<std::size_t>(j)], shrinkStart_[static_cast<std::size_t>(j) + 1]);
    }
    rows_ = Spans(frame.height, outH_);
    const std::size_t c = static_cast<std::size_t>(frame.components);
    // One pixel more than the output, for the second share of the last input column.
    scaledRow_.assign((static_cast<std::size_t>(outW_) + 1) * c, 0.0f);
    // An input row lies in at most as many output rows as the most any output row's span holds.
    std::size_t ring = 2;
    // Output rows share ring slots by index modulo the ring's size, so the ring must hold every
    // row pending at once. For heights 5 to 2, row 1 begins at input 2, where row 0 ends: reach is
    // 2 and the ring 3.
    for (int j = 0; j < outH_; ++j) {
      const Span& span = rows_[static_cast<std::size_t>(j)];
      const int lastInput = span.first + static_cast<int>(span.weights.size()) - 1;
      int reach = 0;
      for (int k = j; k < outH_ && rows_[static_cast<std::size_t>(k)].first <= lastInput; ++k) ++reach;
      ring = std::max(ring, static_cast<std::size_t>(reach) + 1);
    }
    pending_.assign(ring, std::vector<float>(static_cast<std::size_t>(frame.width) * c, 0.0f));
    pendingFresh_.assign(ring, true);
  }
  firstPending_ = 0;
  pendingCount_ = 0;
  return true;
}

// Scatters each input pixel over its outputs, used when widening. The row is cleared first because
// neighbouring inputs add to the same output.
template <int Components>
void AreaScaler::ScaleAcross(const float* sums) {
  std::fill(scaledRow_.begin(), scaledRow_.end(), 0.0f);
  float* out = scaledRow_.data();
  const float* weights = shareWeights_.data();
  for (const Share& share : columnShares_) {
    float* o = out + static_cast<std::ptrdiff_t>(share.first) * Components;
    const float* w = weights + share.weightsAt;
    for (int t = 0; t < share.count; ++t, o += Components) {
      for (int k = 0; k < Components; ++k) o[k] += w[t] * sums[k];
    }
    sums += Components;
  }
}

// Gathered per output column, in registers: the share of the column that straddles from the left
// first, then those of the columns that start in it, in the order of the columns, which is the
// order in which scattering them (each column to its first output and the next) added them; the
// shares of zero that scattering also added change no sum. So the sums are the same to the bit.
template <int Components>
void AreaScaler::ShrinkAcross(const float* sums) {
  float* out = scaledRow_.data();
  const int* first = shrinkFirst_.data();
  const int* start = shrinkStart_.data();
  const float* w0 = shrinkWeight0_.data();
  const float* w1 = shrinkWeight1_.data();
  for (int j = 0; j < outW_; ++j, out += Components) {
    float acc[Components] = {};
    // The last input column that starts before this output. If its first output is the previous
    // one, its second share belongs here: for 5 to 2 and j = 1 that is column 2 with weight 0.2.
    // The weight is zero when the column ends exactly on the boundary.
    const int straddling = start[j] - 1;
    if (j > 0 && straddling >= 0 && first[straddling] == j - 1) {
      const float* s = sums + static_cast<std::ptrdiff_t>(straddling) * Components;
      for (int k = 0; k < Components; ++k) acc[k] += w1[straddling] * s[k];
    }
    for (int x = start[j]; x < start[j + 1]; ++x) {
      const float* s = sums + static_cast<std::ptrdiff_t>(x) * Components;
      for (int k = 0; k < Components; ++k) acc[k] += w0[x] * s[k];
    }
    for (int k = 0; k < Components; ++k) out[k] = acc[k];
  }
}

bool AreaScaler::Row(int y, const std::uint8_t* pixels) {
  const int c = in_.components;
  if (identity_) {
    std::memcpy(out_->Row(y), pixels, static_cast<std::size_t>(outW_) * static_cast<std::size_t>(c));
    out_->RowDone(y);
    return Written();
  }
  // Down: the row's share goes to every output row whose area it lies in.
  const std::size_t ring = pending_.size();
  // Opens the output rows whose area has begun by row y. The fresh mark makes the first share
  // overwrite what an earlier output row left in the slot, which saves clearing it.
  while (firstPending_ + pendingCount_ < outH_ &&
         rows_[static_cast<std::size_t>(firstPending_ + pendingCount_)].first <= y) {
    pendingFresh_[static_cast<std::size_t>(firstPending_ + pendingCount_) % ring] = true;
    ++pendingCount_;
  }
  const std::size_t n = static_cast<std::size_t>(in_.width) * static_cast<std::size_t>(c);
  for (int i = 0; i < pendingCount_; ++i) {
    const Span& span = rows_[static_cast<std::size_t>(firstPending_ + i)];
    const int k = y - span.first;
    if (k < 0 || k >= static_cast<int>(span.weights.size())) continue;
    const float w = span.weights[static_cast<std::size_t>(k)];
    const std::size_t slot = static_cast<std::size_t>(firstPending_ + i) % ring;
    float* sums = pending_[slot].data();
    if (pendingFresh_[slot]) {
      for (std::size_t m = 0; m < n; ++m) sums[m] = w * static_cast<float>(pixels[m]);
      pendingFresh_[slot] = false;
    } else {
      for (std::size_t m = 0; m < n; ++m) sums[m] += w * static_cast<float>(pixels[m]);
    }
  }
  // Output rows whose last input row this was are complete: across, then out.
  while (pendingCount_ > 0) {
    const Span& span = rows_[static_cast<std::size_t>(firstPending_)];
    if (span.first + static_cast<int>(span.weights.size()) - 1 > y) break;
    Emit(firstPending_, pending_[static_cast<std::size_t>(firstPending_) % ring]);
    ++firstPending_;
    --pendingCount_;
  }
  return Written();
}

void AreaScaler::Emit(int y, const std::vector<float>& rowSums) {
  const int c = in_.components;
  if (shrinkAcross_) {
    if (c == 3) {
      ShrinkAcross<3>(rowSums.data());
    } else {
      ShrinkAcross<1>(rowSums.data());
    }
  } else if (c == 3) {
    ScaleAcross<3>(rowSums.data());
  } else {
    ScaleAcross<1>(rowSums.data());
  }
  std::uint8_t* out = out_->Row(y);
  const std::size_t n = static_cast<std::size_t>(outW_) * static_cast<std::size_t>(in_.components);
  const float* s = scaledRow_.data();
  for (std::size_t i = 0; i < n; ++i) {
    // Adding 0.5 before truncating rounds to nearest: 99.6 becomes 100. The clamp catches 255 plus
    // the half and small float errors, which a byte could not hold.
    out[i] = static_cast<std::uint8_t>(std::min(255.0f, std::max(0.0f, s[i] + 0.5f)));
  }
  out_->RowDone(y);
}

// RowDone returns nothing, so just the turner can report a failed write; without one, rows count
// as written.
bool AreaScaler::Written() const { return out_ != &turner_ || turner_.Ok(); }

// The window is cut to the picture, the corner before the size that depends on it: left 90 and
// width 50 in a picture 100 wide leave width 10. An empty window fails.
bool CroppedImageTarget::Begin(int width, int height, int components) {
  components_ = components;
  left_ = std::clamp(left_, 0, width);
  top_ = std::clamp(top_, 0, height);
  width_ = std::clamp(width_, 0, width - left_);
  height_ = std::clamp(height_, 0, height - top_);
  scratch_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(components), 0);
  return width_ > 0 && height_ > 0 && kept_.Begin(width_, height_, components);
}

// Each row shares one full-width buffer, so a row must be finished with RowDone before the next is
// filled.
std::uint8_t* CroppedImageTarget::Row(int) { return scratch_.data(); }

// Bytes outside the window are dropped and count as success. With left 10, width 20 and 3
// components the window is bytes 30 to 89 of a row; 12 bytes at 24 are cut to the 6 from 30 on and
// land at 0 in the kept row.
bool CroppedImageTarget::Put(int y, std::size_t at, const std::uint8_t* bytes, std::size_t size) {
  if (y < top_ || y >= top_ + height_) return true;
  const std::size_t c = static_cast<std::size_t>(components_);
  const std::size_t from = std::max(at, static_cast<std::size_t>(left_) * c);
  const std::size_t to = std::min(at + size, static_cast<std::size_t>(left_ + width_) * c);
  if (from >= to) return true;
  return kept_.Put(y - top_, from - static_cast<std::size_t>(left_) * c, bytes + (from - at), to - from);
}

void CroppedImageTarget::RowDone(int y) {
  if (y < top_ || y >= top_ + height_) return;
  const std::size_t c = static_cast<std::size_t>(components_);
  std::memcpy(kept_.Row(y - top_), scratch_.data() + static_cast<std::size_t>(left_) * c,
              static_cast<std::size_t>(width_) * c);
  kept_.RowDone(y - top_);
}

}  // namespace lumivane
