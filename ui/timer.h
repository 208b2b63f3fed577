// A periodic timer on the program's thread. A new timer is enabled with an interval of 1000 ms
// but counts only from the first SetInterval or SetEnabled. Setting the interval it already has
// changes nothing; a different interval restarts the count from now; an interval of 0 stops it.
// OnTimer runs from the message loop.
#pragma once

#include <cstdint>
#include <functional>

namespace lumivane {

class TTimer {
 public:
  TTimer() = default;
  ~TTimer();
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned milliseconds);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Whether ticks are coming: enabled with an interval above 0.
  bool Running() const { return id_ != 0; }

  std::function<void()> OnTimer;

 private:
  void Update();
  bool ShouldRun() const { return enabled_ && interval_ > 0; }
  static void __stdcall Tick(void* hwnd, unsigned message, std::uintptr_t id, unsigned long time);

  unsigned interval_ = 1000;
  bool enabled_ = true;
  std::uintptr_t id_ = 0;
};

}  // namespace lumivane
