#include "picture/temporary_file.h"

#include <chrono>
#include <cstdio>
#include <random>

#include "base/text_case.h"
#include "picture/file_access.h"
#include "picture/file_replace.h"

namespace lumivane {

PathParts SplitPath(const std::string& path) {
  const std::size_t at = path.find_last_of("\\/");
  if (at == std::string::npos) return {"", path};
  return {path.substr(0, at), path.substr(at + 1)};
}

std::string TemporaryNameBeside(const std::string& path) {
  std::random_device random;
  const auto now = static_cast<unsigned long long>(
      std::chrono::steady_clock::now().time_since_epoch().count());
  return path + "." + std::to_string(random() ^ (now & 0xFFFFFFFFu)) + ".tmp";
}

bool IsTemporaryOf(const std::string& fileName, const std::string& name) {
  const std::string suffix = ".tmp";
  if (fileName.size() < name.size() + 1 + 1 + suffix.size()) return false;
  // File names compare without regard to case on Windows.
  if (!SameTextIgnoringCase(fileName.substr(0, name.size()), name) || fileName[name.size()] != '.' ||
      !SameTextIgnoringCase(fileName.substr(fileName.size() - suffix.size()), suffix)) {
    return false;
  }
  for (std::size_t i = name.size() + 1; i < fileName.size() - suffix.size(); ++i) {
    if (fileName[i] < '0' || fileName[i] > '9') return false;
  }
  return true;
}

int RemoveLeftoverTemporaries(const std::string& path) {
  const PathParts parts = SplitPath(path);
  if (parts.folder.empty()) return 0;
  const char separator = path[parts.folder.size()];
  int removed = 0;
  for (const std::string& file : FileNamesIn(parts.folder)) {
    if (IsTemporaryOf(file, parts.name) && RemoveFileAt(parts.folder + separator + file)) ++removed;
  }
  return removed;
}

}  // namespace lumivane
