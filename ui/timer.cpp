#include "ui/timer.h"

#include <windows.h>

#include <map>

#include "ui/application.h"

namespace lumivane {

namespace {
std::map<UINT_PTR, TTimer*>& Timers() {
  static std::map<UINT_PTR, TTimer*> timers;
  return timers;
}
}  // namespace

TTimer::~TTimer() {
  enabled_ = false;
  Update();
}

// The same interval, or the same enabled state, keeps a running count as it is; but a timer that
// should be running and is not (a new timer keeps its defaults without a count) is started.
void TTimer::SetInterval(unsigned milliseconds) {
  if (milliseconds == interval_ && Running() == ShouldRun()) return;
  interval_ = milliseconds;
  Update();
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_ && Running() == ShouldRun()) return;
  enabled_ = enabled;
  Update();
}

void TTimer::Update() {
  if (id_ != 0) {
    KillTimer(nullptr, id_);
    Timers().erase(id_);
    id_ = 0;
  }
  if (ShouldRun()) {
    id_ = SetTimer(nullptr, 0, interval_, reinterpret_cast<TIMERPROC>(&TTimer::Tick));
    if (id_ != 0) Timers()[id_] = this;
  }
}

void __stdcall TTimer::Tick(void*, unsigned, std::uintptr_t id, unsigned long) {
  auto it = Timers().find(id);
  if (it == Timers().end() || !it->second->OnTimer) return;
  try {
    it->second->OnTimer();
  } catch (...) {
    Application.HandleCurrentException();
  }
}

}  // namespace lumivane
