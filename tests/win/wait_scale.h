// How long the Windows tests wait for what a program does. Under emulation (scripts/wine32) every
// program runs many times slower, and a process takes about a minute to start: the environment
// variable LUMIVANE_WAIT_SCALE, a whole number, then multiplies every such wait. Waits that mark
// a moment of real time (a timer's interval, a phase of the saver) are not scaled.
#pragma once

#include <windows.h>

#include <cwchar>

namespace lumivane {

inline DWORD WaitScale() {
  static const DWORD scale = [] {
    wchar_t text[16] = {};
    const DWORD length = GetEnvironmentVariableW(L"LUMIVANE_WAIT_SCALE", text, 16);
    if (length == 0 || length >= 16) return 1ul;
    wchar_t* end = nullptr;
    const unsigned long value = std::wcstoul(text, &end, 10);
    return *end == L'\0' && value >= 1 && value <= 1000 ? value : 1ul;
  }();
  return scale;
}

// A wait for a program's doing, in milliseconds at native speed, as long as it is here.
inline DWORD Scaled(DWORD ms) { return ms * WaitScale(); }

}  // namespace lumivane
