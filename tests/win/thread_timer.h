// Timers of the test's own thread, for tests that must know what happens while the thread's
// messages are handled (inside a pan, whose loop handles them between its steps, or in PumpUntil).
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <utility>

namespace lumivane {

// A callback from this thread's message loop every so often.
class ThreadTimer {
 public:
  ThreadTimer(UINT milliseconds, std::function<void()> onTick) : onTick_(std::move(onTick)) {
    id_ = SetTimer(nullptr, 0, milliseconds, &ThreadTimer::Fire);
    All()[id_] = this;
  }
  ~ThreadTimer() {
    KillTimer(nullptr, id_);
    All().erase(id_);
  }
  ThreadTimer(const ThreadTimer&) = delete;
  ThreadTimer& operator=(const ThreadTimer&) = delete;

 private:
  static std::map<UINT_PTR, ThreadTimer*>& All() {
    static std::map<UINT_PTR, ThreadTimer*> all;
    return all;
  }
  static void CALLBACK Fire(HWND, UINT, UINT_PTR id, DWORD) {
    auto it = All().find(id);
    if (it != All().end()) it->second->onTick_();
  }
  std::function<void()> onTick_;
  UINT_PTR id_ = 0;
};

// A moment told by a timer of the thread instead of by the clock: armed now, it comes after the
// given time, and then notes how many events the test had counted by then. The thread gets the
// timers whose times have passed in the order of those times, however late a loaded machine lets
// it look, so that a marker tells whether a program's timer ran out before or after it where a
// reading of the clock could not.
class TimeMarker {
 public:
  TimeMarker(UINT milliseconds, const int& events)
      : timer_(milliseconds, [this, &events] {
          if (!came_) eventsBefore_ = events;
          came_ = true;
        }) {}

  bool Came() const { return came_; }
  // How many events had come before the marker; -1 while it has not come.
  int EventsBefore() const { return came_ ? eventsBefore_ : -1; }

 private:
  bool came_ = false;
  int eventsBefore_ = 0;
  ThreadTimer timer_;
};

}  // namespace lumivane
