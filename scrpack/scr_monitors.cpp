#include "scrpack/scr_monitors.h"

namespace lumivane {

namespace {
bool Overlap(const ScrRect& a, const ScrRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
bool Empty(const ScrRect& r) { return r.right <= r.left || r.bottom <= r.top; }
}  // namespace

std::vector<ScrRect> ScrCoverAreas(const std::vector<ScrRect>& monitors, const ScrRect& primary) {
  std::vector<ScrRect> areas;
  for (const ScrRect& m : monitors) {
    if (!Empty(m) && !Overlap(m, primary)) areas.push_back(m);
  }
  return areas;
}

}  // namespace lumivane
