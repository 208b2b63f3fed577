#include "saver/monitor_shows.h"

#include <algorithm>

namespace lumivane {

MonitorShows& MonitorShows::Shared() {
  static MonitorShows shows;
  return shows;
}

void MonitorShows::PrimaryShows(int index, int next) {
  {
    const std::lock_guard<std::mutex> guard(lock_);
    primaryCurrent_ = index;
    primaryNext_ = next;
    primaryPans_ = false;
  }
  TellTheDisplaced();
}

void MonitorShows::PrimaryPans(bool panning) {
  {
    const std::lock_guard<std::mutex> guard(lock_);
    primaryPans_ = panning;
  }
  if (!panning) TellTheDisplaced();
}

bool MonitorShows::PrimaryHas(int index) const {
  return index >= 0 && (index == primaryCurrent_ || (!primaryPans_ && index == primaryNext_));
}

bool MonitorShows::EnoughEntries() const { return entries_ > slots_.size(); }

void MonitorShows::TellTheDisplaced() {
  std::vector<std::function<void()>> calls;
  {
    const std::lock_guard<std::mutex> guard(lock_);
    if (!EnoughEntries()) return;
    for (const auto& [slot, s] : slots_) {
      if (!s.lookAgain) continue;
      if (s.current == primaryCurrent_ || PrimaryHas(s.coming)) calls.push_back(s.lookAgain);
    }
  }
  for (const auto& call : calls) call();
}

bool MonitorShows::Displaced(int slot) {
  const std::lock_guard<std::mutex> guard(lock_);
  const auto it = slots_.find(slot);
  return it != slots_.end() && EnoughEntries() && it->second.current >= 0 && it->second.current == primaryCurrent_;
}

bool MonitorShows::ComingTaken(int slot) {
  const std::lock_guard<std::mutex> guard(lock_);
  const auto it = slots_.find(slot);
  return it != slots_.end() && EnoughEntries() && PrimaryHas(it->second.coming);
}

int MonitorShows::Join(Shape shape, std::function<void()> lookAgain) {
  const std::lock_guard<std::mutex> guard(lock_);
  const int slot = nextSlot_++;
  slots_[slot].round.shape = shape;
  slots_[slot].lookAgain = std::move(lookAgain);
  return slot;
}

void MonitorShows::Leave(int slot) {
  const std::lock_guard<std::mutex> guard(lock_);
  slots_.erase(slot);
}

int MonitorShows::Next(int slot, const std::vector<Shape>& shapes) {
  const std::lock_guard<std::mutex> guard(lock_);
  auto it = slots_.find(slot);
  if (it == slots_.end()) return -1;
  entries_ = shapes.size();
  // On the screen now, and coming (the primary's next, the others' picks for their next ticks).
  std::vector<int> shown;
  std::vector<int> coming;
  if (primaryCurrent_ >= 0) shown.push_back(primaryCurrent_);
  if (primaryNext_ >= 0 && !primaryPans_) coming.push_back(primaryNext_);
  for (const auto& [other, s] : slots_) {
    if (other == slot) continue;
    if (s.current >= 0) shown.push_back(s.current);
    if (s.coming >= 0) coming.push_back(s.coming);
  }
  std::vector<int> both = shown;
  both.insert(both.end(), coming.begin(), coming.end());
  MonitorRound round = it->second.round;
  int pick = PickForMonitor(shapes, both, round);
  if (pick >= 0 && std::find(both.begin(), both.end(), pick) != both.end()) {
    // Kept clear of what is coming too, it would repeat a picture: clear of what is shown now.
    round = it->second.round;
    pick = PickForMonitor(shapes, shown, round);
  }
  it->second.round = round;
  it->second.coming = pick;
  return pick;
}

void MonitorShows::Shown(int slot, int index) {
  const std::lock_guard<std::mutex> guard(lock_);
  auto it = slots_.find(slot);
  if (it == slots_.end()) return;
  it->second.current = index;
  it->second.coming = -1;
}

const std::vector<Shape>& MonitorShows::Shapes(const std::function<std::vector<Shape>()>& work) {
  const std::lock_guard<std::mutex> guard(shapesLock_);
  if (!shapesKnown_) {
    shapes_ = work();
    shapesKnown_ = true;
  }
  return shapes_;
}

}  // namespace lumivane
