// The stored encodings of the slider settings, the sliders' ranges and their labels.
//   ImageSpeed p:     1..59 seconds, 60..119 is p - 59 minutes.
//   PanSpeed p:       1..100, shown as the bare number.
//   WallpaperDelay p: -1 never, 0 at every run, 1..6 days, 7..10 is p - 6 weeks; any value below
//                     -1 or above 10 means never.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lumivane {

// The positions of a slider, both ends included.
struct SliderRange {
  int min;
  int max;
};
inline constexpr SliderRange kImageSpeedRange{1, 119};
inline constexpr SliderRange kPanSpeedRange{1, 100};
inline constexpr SliderRange kWallpaperDelayRange{-1, 10};

// The longest a timer waits, in milliseconds (almost 25 days).
inline constexpr std::uint32_t kLongestTimerWait = 0x7FFFFFFF;
// Time between images in milliseconds, at most kLongestTimerWait; 0 (the timer stops) for p of
// 0 or below.
std::uint32_t ImageSpeedMilliseconds(int p);
// "59 Second(s)", "1 Minute(s)", ...
std::string ImageSpeedLabel(int p);

std::string PanSpeedLabel(int p);

// The period of the wallpaper changer in days, or nothing for "never".
std::optional<int> WallpaperPeriodDays(int p);
// The slider position the wallpaper dialog shows for a stored value: -1 outside -1..10.
int WallpaperDelayPosition(int stored);
// "Never", "On Boot", "3 Day(s)", "2 Week(s)".
std::string WallpaperDelayLabel(int p);

}  // namespace lumivane
