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

// The extended disposition of Windows 10 1809, which the headers give only to programs for it.
constexpr FILE_INFO_BY_HANDLE_CLASS kFileDispositionInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(21);
constexpr DWORD kDispositionDelete = 0x1;
constexpr DWORD kDispositionPosixSemantics = 0x2;
constexpr DWORD kDispositionIgnoreReadOnly = 0x10;
struct DispositionEx {
  DWORD flags;
};

bool IsDots(const wchar_t* name) {
  return name[0] == L'.' && (name[1] == 0 || (name[1] == L'.' && name[2] == 0));
}

}  // namespace

std::FILE* OpenPhotoFile(const std::string& path) { return OpenFileAt(path, "rb"); }

bool FolderExists(const std::string& path) { return IsFolder(WideFromUtf8(path)); }

bool PathExists(const std::string& path) {
  return GetFileAttributesW(WideFromUtf8(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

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
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return true;
  if ((attributes & FILE_ATTRIBUTE_READONLY) == 0) return false;
  // A file link's attributes are those of the photo itself: read-only stays read-only. The system
  // is asked to remove this one name while the file stays read-only (NTFS since Windows 10 1809);
  // where it cannot, the name stays, and the caller tells of it.
  HANDLE handle = CreateFileW(wide.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  DispositionEx disposition{kDispositionDelete | kDispositionPosixSemantics | kDispositionIgnoreReadOnly};
  const BOOL marked = SetFileInformationByHandle(handle, kFileDispositionInfoEx, &disposition, sizeof disposition);
  CloseHandle(handle);
  return marked != FALSE && GetFileAttributesW(wide.c_str()) == INVALID_FILE_ATTRIBUTES;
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

std::optional<std::uint64_t> FreeBytesAt(const std::string& folder) {
  ULARGE_INTEGER available{};
  if (!GetDiskFreeSpaceExW(WideFromUtf8(folder).c_str(), &available, nullptr, nullptr)) return std::nullopt;
  return available.QuadPart;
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
