#include "store/system_settings_win32.h"

#include <windows.h>
#include <shlobj.h>

#include <vector>

namespace lumivane {

namespace {
constexpr DWORD kPathBuffer = 260;
}

std::string SystemSettingsWin32::ReadProfileString(const std::string& section,
                                                  const std::string& key,
                                                  const std::string& defaultText) {
  char buffer[kPathBuffer] = {};
  const DWORD n = GetProfileStringA(section.c_str(), key.c_str(), defaultText.c_str(), buffer,
                                    kPathBuffer);
  return std::string(buffer, n < kPathBuffer ? n : kPathBuffer - 1);
}

bool SystemSettingsWin32::WritePrivateProfile(const std::string& section,
                                                    const std::string& key,
                                                    const std::string& text,
                                                    const std::string& file) {
  return WritePrivateProfileStringA(section.c_str(), key.c_str(), text.c_str(), file.c_str()) != 0;
}

std::optional<std::string> SystemSettingsWin32::ShortPathName(const std::string& longPath) {
  char buffer[kPathBuffer] = {};
  const DWORD n = GetShortPathNameA(longPath.c_str(), buffer, kPathBuffer);
  if (n == 0 || n >= kPathBuffer) return std::nullopt;
  return std::string(buffer, n);
}

std::string SystemSettingsWin32::WindowsDirectory() {
  char buffer[kPathBuffer] = {};
  const UINT n = GetWindowsDirectoryA(buffer, kPathBuffer);
  if (n == 0 || n >= kPathBuffer) return {};
  return std::string(buffer, n);
}

std::string SystemSettingsWin32::LocalAppDataDirectory() {
  char buffer[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, buffer))) return {};
  return buffer;
}

bool SystemSettingsWin32::GetScreenSaveActive() {
  BOOL active = FALSE;
  SystemParametersInfoA(SPI_GETSCREENSAVEACTIVE, 0, &active, SPIF_UPDATEINIFILE);
  return active != FALSE;
}

void SystemSettingsWin32::SetScreenSaveActive(bool active) {
  SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, active ? 1 : 0, nullptr, SPIF_UPDATEINIFILE);
}

int SystemSettingsWin32::GetScreenSaveTimeout() {
  int seconds = 0;
  SystemParametersInfoA(SPI_GETSCREENSAVETIMEOUT, 0, &seconds, SPIF_UPDATEINIFILE);
  return seconds;
}

void SystemSettingsWin32::SetScreenSaveTimeout(int seconds) {
  SystemParametersInfoA(SPI_SETSCREENSAVETIMEOUT, static_cast<UINT>(seconds), nullptr,
                        SPIF_UPDATEINIFILE);
}

void SystemSettingsWin32::SetDeskWallpaper(const std::string& path) {
  std::vector<char> buffer(path.begin(), path.end());
  buffer.push_back('\0');
  SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, buffer.data(), SPIF_UPDATEINIFILE);
}

std::string SystemSettingsWin32::ShortDateFormat() {
  char buffer[80] = {};
  const int n = GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, buffer, sizeof buffer);
  return n > 0 ? std::string(buffer) : std::string();
}

namespace {

// One name of the user's locale; empty when the locale has none.
std::string LocaleText(LCTYPE type) {
  char buffer[80] = {};
  const int n = GetLocaleInfoA(LOCALE_USER_DEFAULT, type, buffer, sizeof buffer);
  return n > 0 ? std::string(buffer) : std::string();
}

}  // namespace

DateNames SystemSettingsWin32::ShortDateNames() {
  DateNames names;
  for (LCTYPE i = 0; i < 12; ++i) {
    names.months[i] = LocaleText(LOCALE_SMONTHNAME1 + i);
    names.abbreviatedMonths[i] = LocaleText(LOCALE_SABBREVMONTHNAME1 + i);
    names.genitiveMonths[i] = LocaleText((LOCALE_SMONTHNAME1 + i) | LOCALE_RETURN_GENITIVE_NAMES);
    names.abbreviatedGenitiveMonths[i] = LocaleText((LOCALE_SABBREVMONTHNAME1 + i) | LOCALE_RETURN_GENITIVE_NAMES);
  }
  for (LCTYPE i = 0; i < 7; ++i) {
    names.days[i] = LocaleText(LOCALE_SDAYNAME1 + i);
    names.abbreviatedDays[i] = LocaleText(LOCALE_SABBREVDAYNAME1 + i);
  }
  return names;
}

SystemSettings& CurrentSystemSettings() {
  static SystemSettingsWin32 settings;
  return settings;
}

}  // namespace lumivane
