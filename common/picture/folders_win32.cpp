#include <windows.h>

#include "base/wide_text_win32.h"
#include "picture/folders.h"

namespace lumivane {

namespace {

bool IsFolder(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(WideFromUtf8(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

bool FileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(WideFromUtf8(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool MakeFolders(const std::string& folder) {
  if (folder.empty()) return false;
  // Each folder from the top down, after the drive ("C:\"); the folders that exist already are
  // passed over, since a user may not create what is above his own.
  for (std::size_t at = folder.find_first_of("\\/", 3);; at = folder.find_first_of("\\/", at + 1)) {
    const std::string part = folder.substr(0, at);
    if (!IsFolder(part) && !CreateDirectoryW(WideFromUtf8(part).c_str(), nullptr) && !IsFolder(part)) return false;
    if (at == std::string::npos) break;
  }
  return IsFolder(folder);
}

}  // namespace lumivane
