// Lumivane_wpr: the wallpaper changer. No window, no arguments; it always ends with exit code 0.
#include <windows.h>

#include "base/exceptions.h"
#include "store/registry_win32.h"
#include "store/system_settings_win32.h"
#include "ui/exception_box.h"
#include "wpr/wallpaper_rotation.h"

namespace {
const char* const kTitle = "Lumivane_wpr";
}

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
  SYSTEMTIME now;
  GetLocalTime(&now);
  const lumivane::CivilDate today{now.wYear, now.wMonth, now.wDay};
  try {
    lumivane::RunWallpaperRotation(lumivane::CurrentUserRegistry(), lumivane::CurrentSystemSettings(), today);
  } catch (const lumivane::Exception& e) {
    lumivane::ShowExceptionBox(kTitle, e.Message());
  } catch (const std::exception& e) {
    lumivane::ShowExceptionBox(kTitle, e.what());
  }
  return 0;
}
