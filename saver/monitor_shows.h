// MonitorShows: what every monitor of the full-screen slideshow shows and has coming, shared by
// the windows on their threads (one per monitor), so that each secondary monitor's pick keeps
// clear of the others' pictures (see monitor_picks.h). Thread-safe.
//   The primary monitor keeps its stored order whatever the others show, so the others make way
// for it in time. Its next entry is kept from their picks while that entry is due within an
// interval; while the primary pans, its next tick is seconds away, and its next entry is free
// for a monitor's interval until the pan ends. When the primary reaches an entry that a
// secondary monitor shows (that monitor pans a panorama, say) or has coming, the secondary is
// told to look again: it moves on at once, or picks its next entry anew.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "saver/monitor_picks.h"

namespace lumivane {

class MonitorShows {
 public:
  static MonitorShows& Shared();

  // The primary monitor shows `index`; `next` is the entry its next tick shows, due within an
  // interval. Before its first tick, index is -1.
  void PrimaryShows(int index, int next);
  // The primary monitor's pan begins (its next tick is seconds away) or ends.
  void PrimaryPans(bool panning);
  // A secondary monitor of this shape joins; its slot names it from then on. `lookAgain` is
  // called, on the primary's thread and outside the lock, when the primary has reached what the
  // monitor shows or has coming (see Displaced and Next).
  int Join(Shape shape, std::function<void()> lookAgain = {});
  void Leave(int slot);
  // The entry the monitor shows at its next tick, now kept from the others as coming. What the
  // others show and have coming is kept from it, or, when that leaves nothing, what they show.
  // shapes: of the enabled entries, in stored order.
  int Next(int slot, const std::vector<Shape>& shapes);
  // The monitor now shows `index`; nothing is coming for it until its next Next.
  void Shown(int slot, int index);
  // Whether the primary monitor now shows what the monitor shows, while the set has an entry for
  // every monitor: then the monitor is to move on at once.
  bool Displaced(int slot);
  // Whether the monitor's coming pick is no longer its own (the primary has it, or has it due);
  // its next Next picks anew.
  bool ComingTaken(int slot);

  // The shapes of the entries, worked out once for the run (from the pictures' headers) by the
  // first monitor that asks; the others wait for them.
  const std::vector<Shape>& Shapes(const std::function<std::vector<Shape>()>& work);

 private:
  struct Slot {
    MonitorRound round;
    int current = -1;
    int coming = -1;
    std::function<void()> lookAgain;
  };
  // Whether the primary shows `index` or has it due within an interval. Under lock_.
  bool PrimaryHas(int index) const;
  // Whether the set has an entry for every monitor, so that none need repeat another's. Under lock_.
  bool EnoughEntries() const;
  // Calls lookAgain of the slots that show or have coming what the primary has. Takes lock_.
  void TellTheDisplaced();

  std::mutex lock_;
  int primaryCurrent_ = -1;
  int primaryNext_ = -1;
  bool primaryPans_ = false;
  std::size_t entries_ = 0;  // of the set, as the last Next saw it
  int nextSlot_ = 0;
  std::map<int, Slot> slots_;
  std::mutex shapesLock_;
  bool shapesKnown_ = false;
  std::vector<Shape> shapes_;
};

}  // namespace lumivane
