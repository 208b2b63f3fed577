// Lumivane_cfg.exe: the configuration program. One copy at a time; it always ends with exit code
// 0. "/uninstall" is the uninstaller's step for the user who uninstalls: the user's picture root
// goes, without a window.
#include <windows.h>

#include <memory>

#include <shellapi.h>

#include "cfg/main_form.h"
#include "import/picture_root.h"
#include "store/registry_win32.h"
#include "store/system_settings_win32.h"
#include "ui/application.h"
#include "ui/dpi_awareness.h"

namespace {

bool IsUninstallStep() {
  int count = 0;
  LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (arguments == nullptr) return false;
  const bool step = count == 2 && CompareStringOrdinal(arguments[1], -1, L"/uninstall", -1, TRUE) == CSTR_EQUAL;
  LocalFree(arguments);
  return step;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
  using namespace lumivane;
  if (IsUninstallStep()) {
    // Each link in it is removed as a link: the photos that the links reach stay as they are.
    try {
      RemoveUserPictureRoot();
    } catch (...) {
    }
    return 0;
  }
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
