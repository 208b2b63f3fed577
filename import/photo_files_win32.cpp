#include "import/photo_files.h"

#include <windows.h>

#include "base/wide_text_win32.h"
#include "import/folder_link.h"
#include "picture/file_access.h"

namespace lumivane {

namespace {

bool IsFolder(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool IsDots(const wchar_t* name) {
  return name[0] == L'.' && (name[1] == 0 || (name[1] == L'.' && name[2] == 0));
}

}  // namespace

std::FILE* OpenPhotoFile(const std::string& path) { return OpenFileAt(path, "rb"); }

bool FolderExists(const std::string& path) { return IsFolder(WideFromUtf8(path)); }

bool MakeFolderTree(const std::string& folder) {
  const std::wstring wide = WideFromUtf8(folder);
  if (wide.empty()) return false;
  // Each folder from the top down; those that exist are passed over, since a user may not make
  // what lies above his own folders.
  for (std::size_t at = wide.find_first_of(L"\\/", 3);; at = wide.find_first_of(L"\\/", at + 1)) {
    const std::wstring part = wide.substr(0, at);
    if (!part.empty() && !IsFolder(part) && !CreateDirectoryW(part.c_str(), nullptr) && !IsFolder(part)) {
      return false;
    }
    if (at == std::wstring::npos) break;
  }
  return IsFolder(wide);
}

bool RemoveFile(const std::string& path) {
  const std::wstring wide = WideFromUtf8(path);
  if (DeleteFileW(wide.c_str())) return true;
  // A read-only copy is removed all the same: it is the import's own.
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return true;
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0 &&
      SetFileAttributesW(wide.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY)) {
    return DeleteFileW(wide.c_str()) != FALSE;
  }
  return false;
}

bool RemoveEmptyFolder(const std::string& folder) {
  return RemoveDirectoryW(WideFromUtf8(folder).c_str()) != FALSE;
}

bool RemoveFolderTree(const std::string& folder) {
  const std::wstring wide = WideFromUtf8(folder);
  // A link (also one whose folder has gone) is removed as a link, and never entered.
  if (IsFolderLink(folder)) return RemoveFolderLink(folder);
  if (!IsFolder(wide)) return GetFileAttributesW(wide.c_str()) == INVALID_FILE_ATTRIBUTES;
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileExW((wide + L"\\*").c_str(), FindExInfoBasic, &found, FindExSearchNameMatch,
                                   nullptr, 0);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      if (IsDots(found.cFileName)) continue;
      const std::string path = folder + "\\" + Utf8FromWide(found.cFileName);
      if ((found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
        RemoveFolderTree(path);
      } else {
        RemoveFile(path);
      }
    } while (FindNextFileW(search, &found));
    FindClose(search);
  }
  return RemoveDirectoryW(wide.c_str()) != FALSE || !IsFolder(wide);
}

std::vector<std::string> SubFolderNames(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found{};
  HANDLE search = FindFirstFileExW((WideFromUtf8(folder) + L"\\*").c_str(), FindExInfoBasic, &found,
                                   FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    if (!IsDots(found.cFileName) && (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      names.push_back(Utf8FromWide(found.cFileName));
    }
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

}  // namespace lumivane
