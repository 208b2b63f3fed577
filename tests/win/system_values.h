// The system values that end-to-end tests read and set, as the system keeps them: another
// process's changes are read where they are stored, since this process's own system parameters
// may be cached.
#pragma once

#include <windows.h>

#include <string>

namespace lumivane {

inline std::string WindowsDirectory() {
  char dir[MAX_PATH] = {};
  GetWindowsDirectoryA(dir, MAX_PATH);
  return dir;
}

// The desktop wallpaper as win.ini names it; "(None)" when none is set.
inline std::string Wallpaper() {
  char value[MAX_PATH] = {};
  GetProfileStringA("Desktop", "Wallpaper", "(None)", value, MAX_PATH);
  return value;
}

inline void SetWallpaper(const std::string& path) {
  std::string buffer = path;
  SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, buffer.data(), SPIF_UPDATEINIFILE);
}

}  // namespace lumivane
