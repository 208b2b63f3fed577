#include "store/encodings.h"

#include <algorithm>

namespace lumivane {

std::uint32_t ImageSpeedMilliseconds(int p) {
  if (p <= 0) return 0;
  const std::int64_t ms = p <= 59 ? std::int64_t{p} * 1000 : (std::int64_t{p} - 59) * 60000;
  return static_cast<std::uint32_t>(std::min<std::int64_t>(ms, kLongestTimerWait));
}

std::string ImageSpeedLabel(int p) {
  if (p >= 60) return std::to_string(std::int64_t{p} - 59) + " Minute(s)";
  return std::to_string(p) + " Second(s)";
}

std::string PanSpeedLabel(int p) { return std::to_string(p); }

std::optional<int> WallpaperPeriodDays(int p) {
  if (p < 0 || p > kWallpaperDelayRange.max) return std::nullopt;
  if (p <= 6) return p;
  return 7 * p - 42;
}

int WallpaperDelayPosition(int stored) {
  const bool onSlider = stored >= kWallpaperDelayRange.min && stored <= kWallpaperDelayRange.max;
  return onSlider ? stored : kWallpaperDelayRange.min;  // the slider's "Never"
}

std::string WallpaperDelayLabel(int p) {
  if (p < 0 || p > kWallpaperDelayRange.max) return "Never";
  if (p == 0) return "On Boot";
  if (p <= 6) return std::to_string(p) + " Day(s)";
  return std::to_string(p - 6) + " Week(s)";
}

}  // namespace lumivane
