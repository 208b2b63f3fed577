/*
 * Opens the link and the folder the same way, letting the system follow links, and compares what
 * was reached. Volume and file index decide first; the final path is the fallback. If either
 * cannot be opened as a directory, the answer is no.
 */
#include <windows.h>

#include "base/wide_text_win32.h"
#include "import/link_check.h"

namespace lumivane {

namespace {

struct OpenedFolder {
  bool opened = false;
  DWORD volume = 0;
  ULONGLONG index = 0;
  std::wstring finalPath;
};

// The folder as the system opens it, following every link on the way.
OpenedFolder Open(const std::wstring& path) {
  OpenedFolder folder;
  // Access 0 is enough to query information, and CreateFileW opens a directory only with
  // FILE_FLAG_BACKUP_SEMANTICS.
  HANDLE handle = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return folder;
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileInformationByHandle(handle, &info) && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    folder.opened = true;
    folder.volume = info.dwVolumeSerialNumber;
    folder.index = (static_cast<ULONGLONG>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    std::wstring final(32768, L'\0');
    const DWORD size = GetFinalPathNameByHandleW(handle, final.data(), static_cast<DWORD>(final.size()),
                                                 FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    // A size of the buffer's length or more means the path did not fit; finalPath then stays
    // empty.
    if (size > 0 && size < final.size()) folder.finalPath.assign(final.data(), size);
  }
  CloseHandle(handle);
  return folder;
}

}  // namespace

bool FolderLinkReaches(const std::string& link, const std::string& folder) {
  const OpenedFolder through = Open(WideFromUtf8(link));
  const OpenedFolder itself = Open(WideFromUtf8(folder));
  if (!through.opened || !itself.opened) return false;
  // A network share may give no file numbers; its final path tells then.
  if (through.index != 0 && through.volume == itself.volume && through.index == itself.index) return true;
  // Without the empty check, two failed path queries would compare as equal. TRUE ignores case.
  return !through.finalPath.empty() &&
         CompareStringOrdinal(through.finalPath.c_str(), -1, itself.finalPath.c_str(), -1, TRUE) == CSTR_EQUAL;
}

}  // namespace lumivane
