#include "timer.h"

#include <windows.h>

#include <map>

#include "application.h"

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

void TTimer::SetInterval(unsigned milliseconds) {
  if (milliseconds == interval_) return;
  interval_ = milliseconds;
  Update();
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Update();
}

void TTimer::Update() {
  if (id_ != 0) {
    KillTimer(nullptr, id_);
    Timers().erase(id_);
    id_ = 0;
  }
  if (enabled_ && interval_ > 0) {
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
