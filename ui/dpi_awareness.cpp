#include "ui/dpi_awareness.h"

#include <windows.h>

namespace lumivane {

namespace {

template <typename Function>
Function Find(const wchar_t* module, const char* name) {
  HMODULE loaded = LoadLibraryW(module);
  return loaded != nullptr ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(loaded, name)))
                           : nullptr;
}

}  // namespace

void DeclareDpiAwareness(TDpiAwareness awareness) {
  if (awareness == TDpiAwareness::PerMonitor) {
    // Windows 10 1703 and later: per monitor, version 2.
    using SetContext = BOOL(WINAPI*)(HANDLE);
    if (auto set = Find<SetContext>(L"user32.dll", "SetProcessDpiAwarenessContext")) {
      const HANDLE perMonitorV2 = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4));
      if (set(perMonitorV2)) return;
    }
    // Windows 8.1 and later: per monitor.
    using SetAwareness = HRESULT(WINAPI*)(int);
    if (auto set = Find<SetAwareness>(L"shcore.dll", "SetProcessDpiAwareness")) {
      constexpr int kPerMonitor = 2;
      if (SUCCEEDED(set(kPerMonitor))) return;
    }
  }
  SetProcessDPIAware();
}

}  // namespace lumivane
