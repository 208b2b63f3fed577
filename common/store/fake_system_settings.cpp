#include "store/fake_system_settings.h"

namespace lumivane {

namespace {
constexpr std::size_t kProfileBuffer = 260;
}

std::optional<std::string> FakeSystemSettings::Profile(const std::string& file,
                                                       const std::string& section,
                                                       const std::string& key) const {
  auto f = profiles_.find(file);
  if (f == profiles_.end()) return std::nullopt;
  auto s = f->second.find(section);
  if (s == f->second.end()) return std::nullopt;
  auto k = s->second.find(key);
  if (k == s->second.end()) return std::nullopt;
  return k->second;
}

void FakeSystemSettings::SetProfile(const std::string& file, const std::string& section,
                                    const std::string& key, const std::string& text) {
  profiles_[file][section][key] = text;
}

std::string FakeSystemSettings::ReadProfileString(const std::string& section, const std::string& key,
                                                 const std::string& defaultText) {
  std::string text = Profile("win.ini", section, key).value_or(defaultText);
  if (text.size() > kProfileBuffer - 1) text.resize(kProfileBuffer - 1);
  return text;
}

bool FakeSystemSettings::WritePrivateProfile(const std::string& section,
                                                   const std::string& key, const std::string& text,
                                                   const std::string& file) {
  SetProfile(file, section, key, text);
  return true;
}

std::optional<std::string> FakeSystemSettings::ShortPathName(const std::string& longPath) {
  auto it = shortPaths.find(longPath);
  if (it == shortPaths.end() || it->second.size() > kProfileBuffer - 1) return std::nullopt;
  return it->second;
}

void FakeSystemSettings::SetDeskWallpaper(const std::string& path) {
  deskWallpaper = path;
  ++deskWallpaperCalls;
  SetProfile("win.ini", "Desktop", "Wallpaper", path);
}

}  // namespace lumivane
