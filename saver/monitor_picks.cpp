#include "saver/monitor_picks.h"

#include <algorithm>

namespace lumivane {

Shape ShapeOf(int width, int height) { return height > width ? Shape::Portrait : Shape::Landscape; }

namespace {

bool Busy(const std::vector<int>& busy, int index) { return std::find(busy.begin(), busy.end(), index) != busy.end(); }

// The first entry after `after` in stored order (wrapping round) that passes `fits`, or -1.
template <typename Fits>
int FirstAfter(int count, int after, Fits fits) {
  for (int step = 1; step <= count; ++step) {
    const int index = ((after < 0 ? -1 : after) + step) % count;
    if (fits(index)) return index;
  }
  return -1;
}

// From the monitor's round: its own shape first, then the other; -1 when neither is free.
int FromRound(const std::vector<Shape>& shapes, const std::vector<int>& busy, const MonitorRound& monitor) {
  const int count = static_cast<int>(shapes.size());
  const auto free = [&](int i) { return !monitor.taken[static_cast<std::size_t>(i)] && !Busy(busy, i); };
  const int own = FirstAfter(count, monitor.shown, [&](int i) { return free(i) && shapes[static_cast<std::size_t>(i)] == monitor.shape; });
  return own >= 0 ? own : FirstAfter(count, monitor.shown, free);
}

}  // namespace

int PickForMonitor(const std::vector<Shape>& shapes, const std::vector<int>& busy, MonitorRound& monitor) {
  const int count = static_cast<int>(shapes.size());
  if (count == 0) return -1;
  if (monitor.taken.size() != shapes.size()) monitor.taken.assign(shapes.size(), false);
  if (monitor.shown >= count) monitor.shown = -1;
  int pick = FromRound(shapes, busy, monitor);
  if (pick < 0) {
    // The round is spent, as far as the other monitors leave it entries: a new one begins.
    monitor.taken.assign(shapes.size(), false);
    pick = FromRound(shapes, busy, monitor);
  }
  if (pick < 0) {
    // Fewer entries than monitors: every entry is on show elsewhere. Repeat one, in the same order
    // of preference, rather than stay black.
    pick = FirstAfter(count, monitor.shown, [&](int i) { return shapes[static_cast<std::size_t>(i)] == monitor.shape; });
    if (pick < 0) pick = FirstAfter(count, monitor.shown, [](int) { return true; });
  }
  monitor.taken[static_cast<std::size_t>(pick)] = true;
  monitor.shown = pick;
  return pick;
}

}  // namespace lumivane
