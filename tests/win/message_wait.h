// Waiting in a test while the thread's messages are handled, as a program's message loop would.
#pragma once

#include <windows.h>

#include <functional>

#include "win/wait_scale.h"

namespace lumivane {

// Handles messages until done() is true or this much real time has passed; true when done.
inline bool PumpUntilMs(const std::function<bool()>& done, DWORD ms) {
  const DWORD start = GetTickCount();
  for (;;) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    if (done()) return true;
    if (GetTickCount() - start >= ms) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
}

// Handles messages until done() is true or the time has passed (a wait for what a program does:
// scaled, see wait_scale.h); true when done.
inline bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
  return PumpUntilMs(done, Scaled(timeoutMs));
}

// Handles messages for this much real time.
inline void PumpFor(DWORD ms) {
  PumpUntilMs([] { return false; }, ms);
}

}  // namespace lumivane
