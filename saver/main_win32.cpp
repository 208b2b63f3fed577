// Lumivane.scr: the screen saver. The pack reads the standard screen-saver command line.
#include <windows.h>

#include "saver/f_ctrl.h"
#include "ui/application.h"
#include "ui/dpi_awareness.h"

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
