// The system values that end-to-end tests read and set, as the system keeps them: another
// process's changes are read where they are stored, since this process's own system parameters
// may be cached.
#pragma once

#include <windows.h>

#include <string>

#include "base/wide_text_win32.h"

namespace lumivane {

inline std::string WindowsDirectory() {
  wchar_t dir[MAX_PATH] = {};
  GetWindowsDirectoryW(dir, MAX_PATH);
  return Utf8FromWide(dir);
}

// The desktop wallpaper as win.ini names it; "(None)" when none is set.
inline std::string Wallpaper() {
  wchar_t value[MAX_PATH] = {};
  GetProfileStringW(L"Desktop", L"Wallpaper", L"(None)", value, MAX_PATH);
  return Utf8FromWide(value);
}

inline void SetWallpaper(const std::string& path) {
  std::wstring buffer = WideFromUtf8(path);
  SystemParametersInfoW(SPI_SETDESKWALLPAPER, 0, buffer.data(), SPIF_UPDATEINIFILE);
}

}  // namespace lumivane
