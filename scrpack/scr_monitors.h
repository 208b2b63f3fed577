// The monitors of the system and which of them a full-screen saver covers with black: the saver's
// own window fills the primary screen, and every other monitor that does not overlap it (a copy
// of the primary screen shows the saver already) gets a cover.
#pragma once

#include <vector>

namespace lumivane {

struct ScrRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const ScrRect&) const = default;
};

std::vector<ScrRect> ScrCoverAreas(const std::vector<ScrRect>& monitors, const ScrRect& primary);

}  // namespace lumivane
