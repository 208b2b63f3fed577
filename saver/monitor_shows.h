// MonitorShows: what every monitor of the full-screen slideshow shows and has coming, shared by
// the windows on their threads (one per monitor), so that each secondary monitor's pick keeps
// clear of the others' pictures (see monitor_picks.h). Thread-safe.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "saver/monitor_picks.h"

namespace lumivane {

class MonitorShows {
 public:
  static MonitorShows& Shared();

  // The primary monitor shows `index`; `next` is the entry its next tick shows.
  void PrimaryShows(int index, int next);
  // A secondary monitor of this shape joins; its slot names it from then on.
  int Join(Shape shape);
  void Leave(int slot);
  // The entry the monitor shows at its next tick, now kept from the others as coming. What the
  // others show and have coming is kept from it, or, when that leaves nothing, what they show.
  // shapes: of the enabled entries, in stored order.
  int Next(int slot, const std::vector<Shape>& shapes);
  // The monitor now shows `index`; nothing is coming for it until its next Next.
  void Shown(int slot, int index);

  // The shapes of the entries, worked out once for the run (from the pictures' headers) by the
  // first monitor that asks; the others wait for them.
  const std::vector<Shape>& Shapes(const std::function<std::vector<Shape>()>& work);

 private:
  struct Slot {
    MonitorRound round;
    int current = -1;
    int coming = -1;
  };
  std::mutex lock_;
  int primaryCurrent_ = -1;
  int primaryNext_ = -1;
  int nextSlot_ = 0;
  std::map<int, Slot> slots_;
  std::mutex shapesLock_;
  bool shapesKnown_ = false;
  std::vector<Shape> shapes_;
};

}  // namespace lumivane
