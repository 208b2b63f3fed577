#include "import/link_target.h"

#include "base/text_case.h"

namespace lumivane {

namespace {

bool StartsWith(const std::string& text, const char* prefix) {
  const std::string start(prefix);
  return text.size() >= start.size() && SameTextIgnoringCase(text.substr(0, start.size()), start);
}

// "\\server\share..." for either network form, or empty for anything else. A network path
// names at least a server and a share, each not empty.
std::string PlainNetworkPath(const std::string& path) {
  std::string plain;
  if (StartsWith(path, "\\\\?\\UNC\\")) {
    plain = "\\\\" + path.substr(8);
  } else if (StartsWith(path, "\\\\") && !StartsWith(path, "\\\\?\\") && !StartsWith(path, "\\\\.\\")) {
    plain = path;
  } else {
    return {};
  }
  const std::size_t server = plain.find('\\', 2);
  if (server == std::string::npos || server == 2) return {};
  const std::size_t share = plain.find('\\', server + 1);
  if (share == server + 1 || server + 1 == plain.size()) return {};
  while (plain.size() > 2 && plain.back() == '\\') plain.pop_back();
  return plain;
}

}  // namespace

bool IsNetworkPath(const std::string& path) { return !PlainNetworkPath(path).empty(); }

LinkTarget FolderLinkTargetFor(const std::string& fullPath, bool remoteDrive, const std::string& universalName) {
  if (StartsWith(fullPath, "\\\\")) {
    const std::string network = PlainNetworkPath(fullPath);
    if (!network.empty()) return {LinkKind::SymbolicLink, network};
    // "\\?\C:\..." is a local path in its long form; devices and the rest are no folders to link.
    if (StartsWith(fullPath, "\\\\?\\") && fullPath.size() > 6 && fullPath[5] == ':') {
      return {LinkKind::Junction, fullPath.substr(4)};
    }
    return {};
  }
  if (fullPath.size() < 2 || fullPath[1] != ':') return {};
  if (!remoteDrive) return {LinkKind::Junction, fullPath};
  // A letter of a network drive: only the share it stands for reaches the folder in every session.
  const std::string network = PlainNetworkPath(universalName);
  if (network.empty()) return {};
  return {LinkKind::SymbolicLink, network};
}

std::string NtLinkName(const std::string& dosPath) {
  const std::string network = PlainNetworkPath(dosPath);
  if (!network.empty()) return "\\??\\UNC\\" + network.substr(2);
  if (StartsWith(dosPath, "\\\\?\\")) return "\\??\\" + dosPath.substr(4);
  return "\\??\\" + dosPath;
}

std::string DosLinkName(const std::string& ntName) {
  if (StartsWith(ntName, "\\??\\UNC\\")) return "\\\\" + ntName.substr(8);
  if (StartsWith(ntName, "\\??\\")) return ntName.substr(4);
  return ntName;
}

}  // namespace lumivane
