#include "encodings.h"

namespace lumivane {

std::int64_t ImageSpeedMilliseconds(int p) {
  if (p <= 0) return 0;
  if (p <= 59) return std::int64_t{p} * 1000;
  return (std::int64_t{p} - 59) * 60000;
}

std::string ImageSpeedLabel(int p) {
  if (p >= 60) return std::to_string(std::int64_t{p} - 59) + " Minute(s)";
  return std::to_string(p) + " Second(s)";
}

std::string PanSpeedLabel(int p) { return std::to_string(p); }

std::optional<int> WallpaperPeriodDays(int p) {
  if (p < 0 || p > 10) return std::nullopt;
  if (p <= 6) return p;
  return 7 * p - 42;
}

int WallpaperDelayPosition(int stored) { return (stored < -1 || stored > 10) ? -1 : stored; }

std::string WallpaperDelayLabel(int p) {
  if (p < 0 || p > 10) return "Never";
  if (p == 0) return "On Boot";
  if (p <= 6) return std::to_string(p) + " Day(s)";
  return std::to_string(p - 6) + " Week(s)";
}

}  // namespace lumivane
