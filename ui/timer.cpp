#include "ui/timer.h"

#include <windows.h>

#include <map>
#include <mutex>
#include <utility>

#include "ui/application.h"

namespace lumivane {

namespace {
// The running timers of every thread. A thread timer's id is unique on its own thread only, so the
// thread is part of the key; windows on several threads (a saver on every monitor) use them at once.
using TimerKey = std::pair<DWORD, UINT_PTR>;
std::map<TimerKey, TTimer*>& Timers() {
  static std::map<TimerKey, TTimer*> timers;
  return timers;
}
std::mutex& TimersLock() {
  static std::mutex lock;
  return lock;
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
    const std::lock_guard<std::mutex> guard(TimersLock());
    Timers().erase({GetCurrentThreadId(), id_});
    id_ = 0;
  }
  if (ShouldRun()) {
    id_ = SetTimer(nullptr, 0, interval_, reinterpret_cast<TIMERPROC>(&TTimer::Tick));
    if (id_ != 0) {
      const std::lock_guard<std::mutex> guard(TimersLock());
      Timers()[{GetCurrentThreadId(), id_}] = this;
    }
  }
}

void __stdcall TTimer::Tick(void*, unsigned, std::uintptr_t id, unsigned long) {
  TTimer* timer = nullptr;
  {
    const std::lock_guard<std::mutex> guard(TimersLock());
    auto it = Timers().find({GetCurrentThreadId(), id});
    if (it != Timers().end()) timer = it->second;
  }
  if (timer == nullptr || !timer->OnTimer) return;
  try {
    timer->OnTimer();
  } catch (...) {
    Application.HandleCurrentException();
  }
}

}  // namespace lumivane
