#include "store/fake_system_settings.h"

namespace lumivane {

namespace {

// The system's buffers hold 260 UTF-16 characters, the last one for the terminating zero.
constexpr std::size_t kProfileBuffer = 260;

// The start of a UTF-8 text that fits in the given number of UTF-16 characters, as the system
// cuts it (a character outside the Basic Multilingual Plane takes two).
std::string CutToUtf16Units(const std::string& text, std::size_t units) {
  std::size_t used = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if ((byte & 0xC0) == 0x80) continue;
    const std::size_t width = byte >= 0xF0 ? 2 : 1;
    if (used + width > units) return text.substr(0, at);
    used += width;
  }
  return text;
}

}  // namespace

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
  return CutToUtf16Units(text, kProfileBuffer - 1);
}

bool FakeSystemSettings::WritePrivateProfile(const std::string& section,
                                                   const std::string& key, const std::string& text,
                                                   const std::string& file) {
  SetProfile(file, section, key, text);
  return true;
}

std::optional<std::string> FakeSystemSettings::ShortPathName(const std::string& longPath) {
  auto it = shortPaths.find(longPath);
  if (it == shortPaths.end() || CutToUtf16Units(it->second, kProfileBuffer - 1) != it->second) return std::nullopt;
  return it->second;
}

void FakeSystemSettings::SetDeskWallpaper(const std::string& path) {
  deskWallpaper = path;
  ++deskWallpaperCalls;
  SetProfile("win.ini", "Desktop", "Wallpaper", path);
}

}  // namespace lumivane
