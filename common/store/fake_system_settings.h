// System settings held in memory, for native tests. Like Windows, naming a desktop wallpaper
// also changes what win.ini's [Desktop] "Wallpaper" reads.
#pragma once

#include <map>
#include <set>
#include <string>

#include "base/text_case.h"
#include "store/system_settings.h"

namespace lumivane {

class FakeSystemSettings : public SystemSettings {
 public:
  std::string ReadProfileString(const std::string& section, const std::string& key,
                               const std::string& defaultText) override;
  bool WritePrivateProfile(const std::string& section, const std::string& key,
                                 const std::string& text, const std::string& file) override;
  std::optional<std::string> ShortPathName(const std::string& longPath) override;
  std::string WindowsDirectory() override { return windowsDirectory; }
  std::string LocalAppDataDirectory() override { return localAppDataDirectory; }
  bool GetScreenSaveActive() override { return screenSaveActive; }
  void SetScreenSaveActive(bool active) override { screenSaveActive = active; }
  int GetScreenSaveTimeout() override { return screenSaveTimeout; }
  void SetScreenSaveTimeout(int seconds) override { screenSaveTimeout = seconds; }
  void SetDeskWallpaper(const std::string& path) override;
  std::string ShortDateFormat() override { return shortDateFormat; }
  DateNames ShortDateNames() override { return dateNames; }

  // The profile value as stored, or nothing.
  std::optional<std::string> Profile(const std::string& file, const std::string& section,
                                     const std::string& key) const;
  void SetProfile(const std::string& file, const std::string& section, const std::string& key,
                  const std::string& text);

  std::string windowsDirectory = "C:\\windows";
  std::string localAppDataDirectory;  // none unless a test names a folder
  bool screenSaveActive = false;
  int screenSaveTimeout = 600;
  std::string shortDateFormat = "dd/MM/yyyy";
  DateNames dateNames = EnglishDateNames();
  std::string deskWallpaper;
  int deskWallpaperCalls = 0;
  // Files that exist, each with its short path.
  std::map<std::string, std::string, CaseInsensitiveLess> shortPaths;

 private:
  using Section = std::map<std::string, std::string, CaseInsensitiveLess>;
  using File = std::map<std::string, Section, CaseInsensitiveLess>;
  std::map<std::string, File, CaseInsensitiveLess> profiles_;
};

}  // namespace lumivane
