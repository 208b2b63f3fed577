#include "cfg/wait_minutes.h"

#include <algorithm>

namespace lumivane {

int WaitMinutesShown(int timeoutSeconds) {
  return std::clamp(timeoutSeconds / 60, kWaitMinutesMin, kWaitMinutesMax);
}

int WaitMinutesTyped(const std::string& text, int lastPosition) {
  int value = 0;
  int digits = 0;
  for (char c : text) {
    if (c == ' ') continue;
    if (c < '0' || c > '9' || digits >= 2) return lastPosition;
    value = value * 10 + (c - '0');
    ++digits;
  }
  if (digits == 0 || value < kWaitMinutesMin || value > kWaitMinutesMax) return lastPosition;
  return value;
}

}  // namespace lumivane
