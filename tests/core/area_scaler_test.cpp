#include "picture/area_scaler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "core/test_files.h"

namespace lumivane {
namespace {

class Image : public ScaledImageTarget {
 public:
  bool Begin(int w, int h, int c) override {
    width = w;
    height = h;
    components = c;
    pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * static_cast<std::size_t>(c), 0);
    return true;
  }
  std::uint8_t* Row(int y) override {
    return pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width * components);
  }
  int width = 0, height = 0, components = 0;
  std::vector<std::uint8_t> pixels;
};

std::vector<std::uint8_t> Scale(const std::vector<std::vector<std::uint8_t>>& rows, int w, int h) {
  Image out;
  AreaScaler scaler(w, h, out);
  EXPECT_TRUE(scaler.Begin({static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), 1}));
  for (std::size_t y = 0; y < rows.size(); ++y) scaler.Row(static_cast<int>(y), rows[y].data());
  return out.pixels;
}

TEST(AreaScaler, EachOutputPixelIsTheAverageOfTheAreaItCovers) {
  using Rows = std::vector<std::vector<std::uint8_t>>;
  struct Case {
    const char* what;
    Rows in;
    int w, h;
    std::vector<std::uint8_t> out;
  } const cases[] = {
      {"same size", {{1, 2}, {3, 4}}, 2, 2, {1, 2, 3, 4}},
      {"halved", {{0, 10, 20, 30}, {40, 50, 60, 70}}, 2, 1, {25, 45}},
      {"two thirds", {{0, 90, 180}}, 2, 1, {30, 150}},
      {"two thirds down", {{0}, {90}, {180}}, 1, 2, {30, 150}},
      {"all to one", {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}}, 1, 1, {50}},
      {"doubled", {{0, 100}}, 4, 2, {0, 0, 100, 100, 0, 0, 100, 100}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Scale(c.in, c.w, c.h), c.out) << c.what;
  }
}

TEST(AreaScaler, CroppedTargetKeepsOnlyItsWindow) {
  Image kept;
  CroppedImageTarget cropped(1, 1, 2, 1, kept);
  AreaScaler scaler(4, 3, cropped);
  const std::vector<std::vector<std::uint8_t>> rows{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}};
  ASSERT_TRUE(scaler.Begin({4, 3, 1}));
  for (int y = 0; y < 3; ++y) scaler.Row(y, rows[static_cast<std::size_t>(y)].data());
  EXPECT_EQ(kept.width, 2);
  EXPECT_EQ(kept.height, 1);
  EXPECT_EQ(kept.pixels, (std::vector<std::uint8_t>{6, 7}));
}

// The pixels of a BMP as top-down rows of BGR, without padding.
std::vector<std::uint8_t> TopDown(const Bitmap& b) {
  const std::size_t row = static_cast<std::size_t>(b.width) * 3;
  const std::size_t stride = (row + 3) & ~std::size_t{3};
  std::vector<std::uint8_t> out;
  for (int y = b.height - 1; y >= 0; --y) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(b.pixels.data()) + stride * static_cast<std::size_t>(y);
    out.insert(out.end(), p, p + row);
  }
  return out;
}

// Decodes at full size only, to look at the averaging alone.
class FullSizeScaler : public AreaScaler {
 public:
  using AreaScaler::AreaScaler;
  int ScaleDenominator(int, int) override { return 1; }
};

struct Difference {
  double mean;
  double farShare;  // share of samples more than 48 apart
};

Difference Compare(const std::vector<std::uint8_t>& ours, const std::vector<std::uint8_t>& reference) {
  double total = 0;
  int far = 0;
  for (std::size_t i = 0; i < reference.size(); ++i) {
    const int d = std::abs(static_cast<int>(ours[i]) - static_cast<int>(reference[i]));
    total += d;
    if (d > 48) ++far;
  }
  const auto n = static_cast<double>(reference.size());
  return {total / n, far / n};
}

// Averaging the full decode gives what ImageMagick's -scale gives, to the last bit; decoding at
// a DCT scale first stays a faithful picture, within a few levels on average.
TEST(AreaScaler, PhotographsShrinkAndGrowFaithfully) {
  struct Case {
    const char* picture;
    const char* reference;
    int denominator;
  } const cases[] = {{"photo_dune.jpg", "photo_dune.scaled.bmp", 4}, {"odd_width.jpg", "odd_width.enlarged.bmp", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    const std::vector<std::uint8_t> reference = TopDown(ReadBmp(Fixture(c.reference)));
    Image full;
    FullSizeScaler fullScaler(400, 250, full);
    ASSERT_EQ(DecodeJpegFile(Fixture(c.picture), fullScaler), JpegResult::Ok);
    ASSERT_EQ(full.pixels.size(), reference.size());
    EXPECT_EQ(Compare(full.pixels, reference).mean, 0.0);

    Image scaled;
    AreaScaler scaler(400, 250, scaled);
    const auto frame = ReadJpegFrame(Fixture(c.picture));
    ASSERT_TRUE(frame);
    EXPECT_EQ(scaler.ScaleDenominator(frame->width, frame->height), c.denominator);
    ASSERT_EQ(DecodeJpegFile(Fixture(c.picture), scaler), JpegResult::Ok);
    const Difference d = Compare(scaled.pixels, reference);
    EXPECT_LT(d.mean, 5.0);
    EXPECT_LT(d.farShare, 0.01);
  }
}

}  // namespace
}  // namespace lumivane
