// The system values the suite reads and changes: the profile files win.ini and system.ini, the
// screen-saver and wallpaper system parameters, the Windows directory, the user's local
// application data folder, short paths and the user's short date format. Texts are UTF-8 here.
// SystemSettingsWin32 is the real one; FakeSystemSettings serves native tests.
#pragma once

#include <optional>
#include <string>

#include "base/date_names.h"

namespace lumivane {

class SystemSettings {
 public:
  virtual ~SystemSettings() = default;

  // win.ini: GetProfileStringW into a buffer of 260 UTF-16 characters.
  virtual std::string ReadProfileString(const std::string& section, const std::string& key,
                                       const std::string& defaultText) = 0;
  // WritePrivateProfileStringW(section, key, text, file), file such as "system.ini".
  virtual bool WritePrivateProfile(const std::string& section, const std::string& key,
                                         const std::string& text, const std::string& file) = 0;
  // GetShortPathNameW into a buffer of 260 UTF-16 characters; nothing when the file is missing or the
  // short path does not fit.
  virtual std::optional<std::string> ShortPathName(const std::string& longPath) = 0;
  // GetWindowsDirectoryW (260 UTF-16 characters), without a trailing backslash.
  virtual std::string WindowsDirectory() = 0;
  // The user's own folder for local application data (%LOCALAPPDATA%), without a trailing
  // backslash; empty when the system names none.
  virtual std::string LocalAppDataDirectory() = 0;

  // SystemParametersInfoW, always with SPIF_UPDATEINIFILE and no other flag.
  virtual bool GetScreenSaveActive() = 0;
  virtual void SetScreenSaveActive(bool active) = 0;
  virtual int GetScreenSaveTimeout() = 0;
  virtual void SetScreenSaveTimeout(int seconds) = 0;
  virtual void SetDeskWallpaper(const std::string& path) = 0;

  // The user's short date format from the regional settings, such as "dd.MM.yyyy".
  virtual std::string ShortDateFormat() = 0;
  // The month and day names of the user's regional settings, as dates are written with them.
  virtual DateNames ShortDateNames() { return EnglishDateNames(); }
};

}  // namespace lumivane
