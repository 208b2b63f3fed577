// Lumivane_cfg.exe: the configuration program. One copy at a time; it reads no arguments and
// always ends with exit code 0.
#include <windows.h>

#include <memory>

#include "cfg/main_form.h"
#include "store/registry_win32.h"
#include "store/system_settings_win32.h"
#include "ui/application.h"
#include "ui/dpi_awareness.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
  using namespace lumivane;
  DeclareDpiAwareness(TDpiAwareness::System);
  HANDLE mutex = CreateMutexW(nullptr, TRUE, L"LUMIVANE");
  if (mutex != nullptr && GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(mutex);  // another copy runs: it is left alone
    return 0;
  }
  {
    std::unique_ptr<TMain> main;
    try {
      Application.Initialize();
      Application.Title = "Lumivane";
      Application.HelpFile = "Lumivane.chm";
      main = std::make_unique<TMain>(CurrentUserRegistry(), CurrentSystemSettings());
      Application.MainForm = main.get();
      main->Show();
      Application.Run();
    } catch (...) {
      Application.HandleCurrentException();
    }
    main.reset();
  }
  if (mutex != nullptr) {
    ReleaseMutex(mutex);
    CloseHandle(mutex);
  }
  return 0;
}
