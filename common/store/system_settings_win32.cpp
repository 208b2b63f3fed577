#include "store/system_settings_win32.h"

#include <windows.h>
#include <shlobj.h>

#include "base/wide_text_win32.h"

namespace lumivane {

namespace {

constexpr DWORD kPathBuffer = MAX_PATH;

// The first n characters of a buffer that the system filled, without the first half of a
// character that the buffer's end cut in two.
std::string TextOf(const wchar_t* buffer, std::size_t n) {
  if (n > 0 && buffer[n - 1] >= 0xD800 && buffer[n - 1] <= 0xDBFF) --n;
  return Utf8FromWide(std::wstring(buffer, n));
}

}  // namespace

std::string SystemSettingsWin32::ReadProfileString(const std::string& section,
                                                  const std::string& key,
                                                  const std::string& defaultText) {
  wchar_t buffer[kPathBuffer] = {};
  const DWORD n = GetProfileStringW(WideFromUtf8(section).c_str(), WideFromUtf8(key).c_str(),
                                    WideFromUtf8(defaultText).c_str(), buffer, kPathBuffer);
  return TextOf(buffer, n < kPathBuffer ? n : kPathBuffer - 1);
}

bool SystemSettingsWin32::WritePrivateProfile(const std::string& section,
                                                    const std::string& key,
                                                    const std::string& text,
                                                    const std::string& file) {
  return WritePrivateProfileStringW(WideFromUtf8(section).c_str(), WideFromUtf8(key).c_str(),
                                    WideFromUtf8(text).c_str(), WideFromUtf8(file).c_str()) != 0;
}

std::optional<std::string> SystemSettingsWin32::ShortPathName(const std::string& longPath) {
  wchar_t buffer[kPathBuffer] = {};
  const DWORD n = GetShortPathNameW(WideFromUtf8(longPath).c_str(), buffer, kPathBuffer);
  if (n == 0 || n >= kPathBuffer) return std::nullopt;
  return Utf8FromWide(std::wstring(buffer, n));
}

std::string SystemSettingsWin32::WindowsDirectory() {
  wchar_t buffer[kPathBuffer] = {};
  const UINT n = GetWindowsDirectoryW(buffer, kPathBuffer);
  if (n == 0 || n >= kPathBuffer) return {};
  return Utf8FromWide(std::wstring(buffer, n));
}

std::string SystemSettingsWin32::LocalAppDataDirectory() {
  wchar_t buffer[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, buffer))) return {};
  return Utf8FromWide(buffer);
}

bool SystemSettingsWin32::GetScreenSaveActive() {
  BOOL active = FALSE;
  SystemParametersInfoW(SPI_GETSCREENSAVEACTIVE, 0, &active, SPIF_UPDATEINIFILE);
  return active != FALSE;
}

void SystemSettingsWin32::SetScreenSaveActive(bool active) {
  SystemParametersInfoW(SPI_SETSCREENSAVEACTIVE, active ? 1 : 0, nullptr, SPIF_UPDATEINIFILE);
}

int SystemSettingsWin32::GetScreenSaveTimeout() {
  int seconds = 0;
  SystemParametersInfoW(SPI_GETSCREENSAVETIMEOUT, 0, &seconds, SPIF_UPDATEINIFILE);
  return seconds;
}

void SystemSettingsWin32::SetScreenSaveTimeout(int seconds) {
  SystemParametersInfoW(SPI_SETSCREENSAVETIMEOUT, static_cast<UINT>(seconds), nullptr,
                        SPIF_UPDATEINIFILE);
}

void SystemSettingsWin32::SetDeskWallpaper(const std::string& path) {
  std::wstring wide = WideFromUtf8(path);
  SystemParametersInfoW(SPI_SETDESKWALLPAPER, 0, wide.data(), SPIF_UPDATEINIFILE);
}

namespace {

// One text of the user's locale; empty when the locale has none.
std::string LocaleText(LCTYPE type) {
  wchar_t buffer[80] = {};
  const int n = GetLocaleInfoW(LOCALE_USER_DEFAULT, type, buffer, static_cast<int>(sizeof buffer / sizeof buffer[0]));
  return n > 0 ? Utf8FromWide(buffer) : std::string();
}

}  // namespace

std::string SystemSettingsWin32::ShortDateFormat() { return LocaleText(LOCALE_SSHORTDATE); }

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
