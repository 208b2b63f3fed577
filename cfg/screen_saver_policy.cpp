#include "cfg/screen_saver_policy.h"

#include <cstring>
#include <optional>

#include "base/text_case.h"
#include "store/store_layout.h"

namespace lumivane {

namespace {

// A policy's text, up to its first zero; nothing when it is missing or not a text.
std::optional<std::string> PolicyText(RegistryBackend& registry, const char* name) {
  const auto value = registry.ReadValue(store::kDesktopPolicyKey, name);
  if (!value || (value->kind != RegKind::Sz && value->kind != RegKind::ExpandSz)) return std::nullopt;
  return value->data.substr(0, std::strlen(value->data.c_str()));
}

// The path with a leading "%SystemRoot%" or "%windir%" put as the Windows directory.
std::string WithWindowsDirectory(const std::string& path, const std::string& windowsDirectory) {
  for (const std::string variable : {"%SystemRoot%", "%windir%"}) {
    if (path.size() >= variable.size() && SameTextIgnoringCase(path.substr(0, variable.size()), variable)) {
      return windowsDirectory + path.substr(variable.size());
    }
  }
  return path;
}

bool NamesOurSaver(const std::string& policy, SystemSettings& system, const std::string& saverPath) {
  const std::string named = WithWindowsDirectory(policy, system.WindowsDirectory());
  if (SameTextIgnoringCase(named, saverPath)) return true;
  const auto shortPath = system.ShortPathName(saverPath);
  return shortPath && SameTextIgnoringCase(named, *shortPath);
}

}  // namespace

ScreenSaverPolicy ScreenSaverPolicyFor(RegistryBackend& registry, SystemSettings& system,
                                       const std::string& saverPath, bool wantActive) {
  // "No screen saver" wins over the policy that names one: then no screen saver runs at all.
  if (PolicyText(registry, store::kScreenSaveActive) == "0") {
    return wantActive ? ScreenSaverPolicy::TurnedOff : ScreenSaverPolicy::None;
  }
  const auto saver = PolicyText(registry, store::kScreenSaverValue);
  if (saver && !saver->empty() && !NamesOurSaver(*saver, system, saverPath)) return ScreenSaverPolicy::OtherSaver;
  return ScreenSaverPolicy::None;
}

std::string ScreenSaverPolicyText(ScreenSaverPolicy policy) {
  switch (policy) {
    case ScreenSaverPolicy::None:
      return {};
    case ScreenSaverPolicy::OtherSaver:
      return "Your system administrator has set a screen saver policy, so Lumivane cannot be made your "
             "screen saver. Some settings are managed by your organization.";
    case ScreenSaverPolicy::TurnedOff:
      return "Your system administrator has turned off screen savers, so \"Enable Screensaver\" has no "
             "effect. Some settings are managed by your organization.";
  }
  return {};
}

}  // namespace lumivane
