#include "store/encodings.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(Encodings, ImageSpeed) {
  struct Case {
    int p;
    std::uint32_t ms;
    const char* label;
  } const cases[] = {
      {1, 1000, "1 Second(s)"},      {30, 30000, "30 Second(s)"},
      {59, 59000, "59 Second(s)"},   {60, 60000, "1 Minute(s)"},
      {61, 120000, "2 Minute(s)"},   {75, 960000, "16 Minute(s)"},
      {119, 3600000, "60 Minute(s)"}, {0, 0, "0 Second(s)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p);
    EXPECT_EQ(ImageSpeedMilliseconds(c.p), c.ms);
    EXPECT_EQ(ImageSpeedLabel(c.p), c.label);
  }
  EXPECT_EQ(ImageSpeedMilliseconds(-5), 0u);
  // Far outside the slider the arithmetic does not overflow, and the time stays one that a timer
  // can wait.
  EXPECT_EQ(ImageSpeedMilliseconds(35850), 0x7FFFFFFFu - 0x7FFFFFFFu % 60000);
  EXPECT_EQ(ImageSpeedMilliseconds(35851), 0x7FFFFFFFu);
  EXPECT_EQ(ImageSpeedMilliseconds(2147483647), 0x7FFFFFFFu);
}

TEST(Encodings, SliderRangesHoldEveryLabelledPosition) {
  EXPECT_EQ(ImageSpeedLabel(kImageSpeedRange.min), "1 Second(s)");
  EXPECT_EQ(ImageSpeedLabel(kImageSpeedRange.max), "60 Minute(s)");
  EXPECT_EQ(PanSpeedLabel(kPanSpeedRange.max), "100");
  EXPECT_EQ(WallpaperDelayLabel(kWallpaperDelayRange.min), "Never");
  EXPECT_EQ(WallpaperDelayLabel(kWallpaperDelayRange.max), "4 Week(s)");
}

TEST(Encodings, PanSpeedIsTheBareNumber) {
  EXPECT_EQ(PanSpeedLabel(1), "1");
  EXPECT_EQ(PanSpeedLabel(100), "100");
}

TEST(Encodings, WallpaperDelay) {
  struct Case {
    int p;
    std::optional<int> days;
    int position;
    const char* label;
  } const cases[] = {
      {-1, std::nullopt, -1, "Never"}, {0, 0, 0, "On Boot"},       {1, 1, 1, "1 Day(s)"},
      {6, 6, 6, "6 Day(s)"},           {7, 7, 7, "1 Week(s)"},     {8, 14, 8, "2 Week(s)"},
      {9, 21, 9, "3 Week(s)"},         {10, 28, 10, "4 Week(s)"},  {11, std::nullopt, -1, "Never"},
      {-2, std::nullopt, -1, "Never"}, {-5, std::nullopt, -1, "Never"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p);
    EXPECT_EQ(WallpaperPeriodDays(c.p), c.days);
    EXPECT_EQ(WallpaperDelayPosition(c.p), c.position);
    EXPECT_EQ(WallpaperDelayLabel(c.position), c.label);
  }
}

}  // namespace
}  // namespace lumivane
