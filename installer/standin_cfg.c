/* Stands in for Lumivane_cfg.exe in installers made before the configuration program is part of
   the build, and says so when it is started. */
#include <windows.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
  (void)instance;
  (void)previous;
  (void)commandLine;
  (void)show;
  MessageBoxA(NULL, "The configuration program is not part of this build of Lumivane.", "Lumivane",
              MB_OK | MB_ICONINFORMATION);
  return 0;
}
