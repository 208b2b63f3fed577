// Lumivane_cfg.exe: the configuration program. One copy at a time; it reads no arguments and
// always ends with exit code 0.
#include <windows.h>

#include <memory>

#include "about_form.h"
#include "application.h"
#include "dpi_awareness.h"
#include "full_screen_pic_form.h"
#include "main_form.h"
#include "registry_win32.h"
#include "scr_settings_form.h"
#include "system_settings_win32.h"
#include "wp_settings_form.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  using namespace lumivane;
  DeclareDpiAwareness(TDpiAwareness::System);
  HANDLE mutex = CreateMutexA(nullptr, TRUE, "LUMIVANE");
  if (mutex != nullptr && GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(mutex);  // another copy runs: it is left alone
    return 0;
  }
  {
    std::unique_ptr<TMain> main;
    std::unique_ptr<TAboutBox> about;
    std::unique_ptr<TScrSettingsDlg> scrSettings;
    std::unique_ptr<TWpSettingsDlg> wpSettings;
    std::unique_ptr<TFullScreenPic> fullScreen;
    try {
      Application.Initialize();
      Application.Title = "Lumivane";
      Application.HelpFile = "Lumivane.chm";
      main = std::make_unique<TMain>(CurrentUserRegistry(), CurrentSystemSettings());
      Application.MainForm = main.get();
      about = std::make_unique<TAboutBox>(main->Handle());
      scrSettings = std::make_unique<TScrSettingsDlg>(main->Handle());
      wpSettings = std::make_unique<TWpSettingsDlg>(main->Handle());
      fullScreen = std::make_unique<TFullScreenPic>(main->Handle());
      main->Show();
      Application.Run();
    } catch (...) {
      Application.HandleCurrentException();
    }
    fullScreen.reset();
    wpSettings.reset();
    scrSettings.reset();
    about.reset();
    main.reset();
  }
  if (mutex != nullptr) {
    ReleaseMutex(mutex);
    CloseHandle(mutex);
  }
  return 0;
}
