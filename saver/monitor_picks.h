// Which picture each monitor of a full-screen slideshow shows. Pure arithmetic over the enabled
// entries' shapes; the windows ask it at each of their ticks.
//   The primary monitor walks the entries in stored order, one a tick, as with a single monitor.
//   Every other monitor has a round of its own: the entries it has not shown since the round
//   began. At its tick it takes, in stored order after the one it showed last, the first entry of
//   its round in its own shape that no other monitor shows or is about to show; failing that, one
//   of the other shape; when its round has no such entry left, a new round begins. A portrait
//   monitor's own shape is portrait; a landscape monitor's is landscape, panoramas among it.
//   With fewer entries than monitors some monitors must repeat one: then the entry is only kept
//   from the monitors that show it, if possible, and a monitor never stays black while the set
//   has an entry.
#pragma once

#include <vector>

namespace lumivane {

enum class Shape { Landscape, Portrait };

// A picture's or monitor's shape from its upright size: taller than wide is portrait; a square
// counts as landscape.
Shape ShapeOf(int width, int height);

// One monitor other than the primary: its shape, the entry it shows (-1: none yet) and its round.
struct MonitorRound {
  Shape shape = Shape::Landscape;
  int shown = -1;
  std::vector<bool> taken;  // per entry: shown in this round
};

// The entry that `monitor` shows next. `shapes` holds each enabled entry's shape in stored order;
// `busy` the entries that other monitors show or have been told to show next. Updates the
// monitor's round and its shown entry; -1 (and nothing changed) when there are no entries.
int PickForMonitor(const std::vector<Shape>& shapes, const std::vector<int>& busy, MonitorRound& monitor);

}  // namespace lumivane
