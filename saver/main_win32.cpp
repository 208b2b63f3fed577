// Lumivane.scr: the screen saver. The pack reads the standard screen-saver command line.
#include <windows.h>

#include "application.h"
#include "dpi_awareness.h"
#include "f_ctrl.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  using lumivane::Application;
  lumivane::DeclareDpiAwareness(lumivane::TDpiAwareness::PerMonitor);
  try {
    Application.Initialize();
    Application.Title = "Lumivane Screensaver";
    lumivane::TControlForm controlForm;
    Application.Run();
  } catch (...) {
    Application.HandleCurrentException();
  }
  return 0;
}
