#include "area_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace lumivane {

AreaScaler::AreaScaler(int outputWidth, int outputHeight, ScaledImageTarget& target)
    : outW_(outputWidth), outH_(outputHeight), target_(target) {}

int AreaScaler::ScaleDenominator(int width, int height) {
  return LargestScaleDenominator(width, height, outW_, outH_);
}

std::vector<AreaScaler::Span> AreaScaler::Spans(int input, int output) {
  // Output pixel j covers [j * r, (j + 1) * r) of the input, r = input / output.
  std::vector<Span> spans(static_cast<std::size_t>(output));
  const double r = static_cast<double>(input) / output;
  for (int j = 0; j < output; ++j) {
    const double from = j * r;
    const double to = std::min<double>((j + 1) * r, input);
    const int first = static_cast<int>(std::floor(from));
    const int last = std::min(input - 1, static_cast<int>(std::ceil(to)) - 1);
    Span& span = spans[static_cast<std::size_t>(j)];
    span.first = first;
    for (int x = first; x <= last; ++x) {
      const double overlap = std::min<double>(x + 1, to) - std::max<double>(x, from);
      span.weights.push_back(static_cast<float>(overlap / (to - from)));
    }
  }
  return spans;
}

bool AreaScaler::Begin(const JpegFrame& frame) {
  if (outW_ <= 0 || outH_ <= 0) return false;
  in_ = frame;
  identity_ = frame.width == outW_ && frame.height == outH_;
  if (!target_.Begin(outW_, outH_, frame.components)) return false;
  if (!identity_) {
    columns_ = Spans(frame.width, outW_);
    rows_ = Spans(frame.height, outH_);
    scaledRow_.assign(static_cast<std::size_t>(outW_) * static_cast<std::size_t>(frame.components), 0.0f);
  }
  pending_.clear();
  firstPending_ = 0;
  return true;
}

bool AreaScaler::Row(int y, const std::uint8_t* pixels) {
  const int c = in_.components;
  if (identity_) {
    std::memcpy(target_.Row(y), pixels, static_cast<std::size_t>(outW_) * static_cast<std::size_t>(c));
    return true;
  }
  // Across: the row brought to the output width.
  for (int j = 0; j < outW_; ++j) {
    const Span& span = columns_[static_cast<std::size_t>(j)];
    float sum[3] = {0, 0, 0};
    const std::uint8_t* p = pixels + static_cast<std::size_t>(span.first) * static_cast<std::size_t>(c);
    for (float w : span.weights) {
      for (int k = 0; k < c; ++k) sum[k] += w * p[k];
      p += c;
    }
    for (int k = 0; k < c; ++k) scaledRow_[static_cast<std::size_t>(j * c + k)] = sum[k];
  }
  // Down: the row's share goes to every output row whose area it lies in.
  while (firstPending_ + static_cast<int>(pending_.size()) < outH_ &&
         rows_[static_cast<std::size_t>(firstPending_ + static_cast<int>(pending_.size()))].first <= y) {
    pending_.emplace_back(scaledRow_.size(), 0.0f);
  }
  for (std::size_t i = 0; i < pending_.size(); ++i) {
    const Span& span = rows_[static_cast<std::size_t>(firstPending_) + i];
    const int k = y - span.first;
    if (k < 0 || k >= static_cast<int>(span.weights.size())) continue;
    const float w = span.weights[static_cast<std::size_t>(k)];
    std::vector<float>& sums = pending_[i];
    for (std::size_t n = 0; n < sums.size(); ++n) sums[n] += w * scaledRow_[n];
  }
  // Output rows whose last input row this was are complete.
  while (!pending_.empty()) {
    const Span& span = rows_[static_cast<std::size_t>(firstPending_)];
    if (span.first + static_cast<int>(span.weights.size()) - 1 > y) break;
    Emit(firstPending_);
    pending_.pop_front();
    ++firstPending_;
  }
  return true;
}

void AreaScaler::Emit(int y) {
  std::uint8_t* out = target_.Row(y);
  const std::vector<float>& sums = pending_.front();
  for (std::size_t n = 0; n < sums.size(); ++n) {
    const float v = sums[n] + 0.5f;
    out[n] = static_cast<std::uint8_t>(v <= 0 ? 0 : v >= 255 ? 255 : v);
  }
}

}  // namespace lumivane
