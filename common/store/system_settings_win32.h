// The real system settings, through the UTF-16 Win32 functions.
#pragma once

#include "store/system_settings.h"

namespace lumivane {

class SystemSettingsWin32 : public SystemSettings {
 public:
  std::string ReadProfileString(const std::string& section, const std::string& key,
                               const std::string& defaultText) override;
  bool WritePrivateProfile(const std::string& section, const std::string& key,
                                 const std::string& text, const std::string& file) override;
  std::optional<std::string> ShortPathName(const std::string& longPath) override;
  std::string WindowsDirectory() override;
  std::string LocalAppDataDirectory() override;
  bool GetScreenSaveActive() override;
  void SetScreenSaveActive(bool active) override;
  int GetScreenSaveTimeout() override;
  void SetScreenSaveTimeout(int seconds) override;
  void SetDeskWallpaper(const std::string& path) override;
  std::string ShortDateFormat() override;
  DateNames ShortDateNames() override;
};

// The program's system settings.
SystemSettings& CurrentSystemSettings();

}  // namespace lumivane
