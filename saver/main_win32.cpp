// Lumivane.scr: the screen saver. The pack reads the standard screen-saver command line.
#include <windows.h>

#include "application.h"
#include "f_ctrl.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  using lumivane::Application;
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
