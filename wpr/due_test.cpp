#include "wpr/due_test.h"

namespace lumivane {

int DaysCountedSinceChange(long long today, double lastChange) {
  return static_cast<int>(static_cast<double>(today) - lastChange + 1.0);
}

bool WallpaperDue(long long today, double lastChange, int periodDays) {
  return DaysCountedSinceChange(today, lastChange) > periodDays;
}

}  // namespace lumivane
