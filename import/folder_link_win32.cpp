#include "import/folder_link.h"

#include <windows.h>
#include <winioctl.h>
#include <winnetwk.h>

#include <cstddef>
#include <cstring>
#include <functional>
#include <vector>

#include "base/text_case.h"
#include "base/wide_text_win32.h"
#include "import/link_check.h"
#include "import/link_target.h"

namespace lumivane {

namespace {

// The mount-point form of the system's reparse data (the header, then the names).
struct MountPointData {
  DWORD tag;
  WORD dataLength;
  WORD reserved;
  WORD substituteOffset;
  WORD substituteLength;
  WORD printOffset;
  WORD printLength;
  // The path buffer follows.
};
constexpr std::size_t kReparseHeader = 8;  // tag, data length, reserved
constexpr std::size_t kMountPointHeader = sizeof(MountPointData);
constexpr std::size_t kMaxReparseData = 16 * 1024;

// Wine's extension that converts texts in the code page of file names on the Unix side.
constexpr UINT kWineUnixCodePage = 65010;

std::wstring FullPath(const std::wstring& path) {
  const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (size == 0) return path;
  std::wstring full(size, L'\0');
  const DWORD got = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
  full.resize(got);
  return full;
}

std::wstring WithoutFinalBackslash(std::wstring path) {
  while (path.size() > 3 && (path.back() == L'\\' || path.back() == L'/')) path.pop_back();
  return path;
}

bool IsDirectory(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool SetJunction(const std::wstring& link, const std::wstring& target) {
  const std::wstring substitute = WideFromUtf8(NtLinkName(Utf8FromWide(target)));
  const std::size_t names = (substitute.size() + 1 + target.size() + 1) * sizeof(wchar_t);
  std::vector<unsigned char> buffer(kMountPointHeader + names, 0);
  if (buffer.size() > kMaxReparseData) return false;
  MountPointData header{};
  header.tag = IO_REPARSE_TAG_MOUNT_POINT;
  header.dataLength = static_cast<WORD>(buffer.size() - kReparseHeader);
  header.substituteOffset = 0;
  header.substituteLength = static_cast<WORD>(substitute.size() * sizeof(wchar_t));
  header.printOffset = static_cast<WORD>((substitute.size() + 1) * sizeof(wchar_t));
  header.printLength = static_cast<WORD>(target.size() * sizeof(wchar_t));
  std::memcpy(buffer.data(), &header, sizeof header);
  std::memcpy(buffer.data() + kMountPointHeader, substitute.c_str(), substitute.size() * sizeof(wchar_t));
  std::memcpy(buffer.data() + kMountPointHeader + header.printOffset, target.c_str(),
              target.size() * sizeof(wchar_t));

  HANDLE handle = CreateFileW(link.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  DWORD returned = 0;
  const BOOL done = DeviceIoControl(handle, FSCTL_SET_REPARSE_POINT, buffer.data(),
                                    static_cast<DWORD>(buffer.size()), nullptr, 0, &returned, nullptr);
  CloseHandle(handle);
  return done != FALSE;
}

// Wine and its ways of reaching the system it runs on. Each is looked up by name, so that on
// Windows none of this is ever used.
bool RunningOnWine() {
  HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// The Unix path of a Windows path (whose last part need not exist), or empty.
std::wstring UnixPath(const std::wstring& path) {
  using UnixFileName = char*(CDECL*)(LPCWSTR);
  auto toUnix = reinterpret_cast<UnixFileName>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  if (toUnix == nullptr) return {};
  char* unix = toUnix(path.c_str());
  if (unix == nullptr) return {};
  const int size = static_cast<int>(std::strlen(unix));
  std::wstring wide;
  for (UINT codePage : {kWineUnixCodePage, static_cast<UINT>(CP_UTF8)}) {
    const int needed = MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, unix, size, nullptr, 0);
    if (needed <= 0) continue;
    wide.assign(static_cast<std::size_t>(needed), L'\0');
    MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, unix, size, wide.data(), needed);
    break;
  }
  HeapFree(GetProcessHeap(), 0, unix);
  return wide;
}

// The Windows path of a Unix program, or empty.
std::wstring WindowsPathOfUnixProgram(const char* unixPath) {
  using DosFileName = WCHAR*(CDECL*)(const char*);
  auto toDos = reinterpret_cast<DosFileName>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_dos_file_name")));
  if (toDos == nullptr) return {};
  WCHAR* dos = toDos(unixPath);
  if (dos == nullptr) return {};
  std::wstring path = dos;
  HeapFree(GetProcessHeap(), 0, dos);
  if (path.rfind(L"\\\\?\\", 0) == 0 && path.size() > 6 && path[5] == L':') path.erase(0, 4);
  return GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES ? std::wstring() : path;
}

// One argument of a command line as the system splits command lines into arguments: in quotes,
// with quotes escaped and the backslashes before a quote doubled, so that nothing in an argument
// can end it or add another one.
std::wstring QuotedArgument(const std::wstring& argument) {
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    if (c == L'"') {
      quoted.append(backslashes * 2 + 1, L'\\');
    } else {
      quoted.append(backslashes, L'\\');
    }
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, L'\\');
  quoted += L'"';
  return quoted;
}

// Starts a Unix program of the system that Wine runs on, with these arguments, and waits until
// done(), which tells whether its work is there. No shell takes part: the program gets each
// argument as it is. Wine does not let a Windows program wait for a Unix process (its handle is
// signalled at once), so the work itself is waited for, a while at most.
bool RunUnixProgram(const char* program, const std::vector<std::wstring>& arguments,
                    const std::function<bool()>& done) {
  const std::wstring application = WindowsPathOfUnixProgram(program);
  if (application.empty()) return false;
  std::wstring commandLine = QuotedArgument(application);
  for (const std::wstring& argument : arguments) commandLine += L" " + QuotedArgument(argument);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                      nullptr, nullptr, &startup, &process)) {
    return false;
  }
  // For a Unix program Wine gives no process handle, and no thread handle either, whatever the
  // structure then holds: only the handles of a process that has one are closed.
  if (process.hProcess != nullptr) {
    WaitForSingleObject(process.hProcess, 10 * 1000);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
  }
  for (int waited = 0; waited < 10 * 1000; waited += 5) {
    if (done()) return true;
    Sleep(5);
  }
  return done();
}

bool MakeUnixSymbolicLink(const std::wstring& link, const std::wstring& target) {
  const std::wstring unixLink = UnixPath(link);
  const std::wstring unixTarget = UnixPath(target);
  if (unixLink.empty() || unixTarget.empty()) return false;
  // -T: the link is made at exactly that path, never inside a folder that might be there.
  return RunUnixProgram("/bin/ln", {L"-s", L"-T", L"--", unixTarget, unixLink},
                        [&] { return IsDirectory(link); });
}

// The attributes of the entry itself, also of a link whose folder has gone (where Wine has
// nothing to tell of the path itself, its folder's listing still shows the entry).
DWORD EntryAttributes(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  const std::size_t slash = path.find_last_of(L"\\/");
  if (attributes != INVALID_FILE_ATTRIBUTES || slash == std::wstring::npos) return attributes;
  const std::wstring name = path.substr(slash + 1);
  WIN32_FIND_DATAW data{};
  HANDLE search = FindFirstFileExW((path.substr(0, slash + 1) + L"*").c_str(), FindExInfoBasic, &data,
                                   FindExSearchNameMatch, nullptr, 0);
  if (search == INVALID_HANDLE_VALUE) return INVALID_FILE_ATTRIBUTES;
  DWORD found = INVALID_FILE_ATTRIBUTES;
  do {
    if (CompareStringOrdinal(data.cFileName, -1, name.c_str(), -1, TRUE) == CSTR_EQUAL) {
      found = data.dwFileAttributes;
      break;
    }
  } while (FindNextFileW(search, &data));
  FindClose(search);
  return found;
}

bool IsLinkAttributes(DWORD attributes) {
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}

std::wstring ReparseTarget(const std::wstring& link) {
  HANDLE handle = CreateFileW(link.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return {};
  std::vector<unsigned char> buffer(kMaxReparseData);
  DWORD returned = 0;
  const BOOL done = DeviceIoControl(handle, FSCTL_GET_REPARSE_POINT, nullptr, 0, buffer.data(),
                                    static_cast<DWORD>(buffer.size()), &returned, nullptr);
  CloseHandle(handle);
  if (!done || returned < kMountPointHeader) return {};
  MountPointData header{};
  std::memcpy(&header, buffer.data(), sizeof header);
  std::size_t names = kMountPointHeader;
  if (header.tag == IO_REPARSE_TAG_SYMLINK) {
    names += 4;  // the symbolic link's flags come before its names
  } else if (header.tag != IO_REPARSE_TAG_MOUNT_POINT) {
    return {};
  }
  if (names + header.substituteOffset + header.substituteLength > returned) return {};
  std::wstring target(header.substituteLength / sizeof(wchar_t), L'\0');
  std::memcpy(target.data(), buffer.data() + names + header.substituteOffset, header.substituteLength);
  return WideFromUtf8(DosLinkName(Utf8FromWide(target)));
}

std::wstring FinalPath(const std::wstring& path) {
  HANDLE handle = CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return {};
  std::wstring final(32768, L'\0');
  const DWORD size = GetFinalPathNameByHandleW(handle, final.data(), static_cast<DWORD>(final.size()),
                                               FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  CloseHandle(handle);
  if (size == 0 || size >= final.size()) return {};
  final.resize(size);
  if (final.rfind(L"\\\\?\\UNC\\", 0) == 0) return L"\\\\" + final.substr(8);
  if (final.rfind(L"\\\\?\\", 0) == 0) final.erase(0, 4);
  return final;
}

bool SameFile(const std::wstring& a, const std::wstring& b) {
  BY_HANDLE_FILE_INFORMATION info[2]{};
  const std::wstring* paths[2] = {&a, &b};
  for (int i = 0; i < 2; ++i) {
    HANDLE handle = CreateFileW(paths[i]->c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, 0, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    const BOOL got = GetFileInformationByHandle(handle, &info[i]);
    CloseHandle(handle);
    if (!got) return false;
  }
  return info[0].dwVolumeSerialNumber == info[1].dwVolumeSerialNumber &&
         info[0].nFileIndexHigh == info[1].nFileIndexHigh && info[0].nFileIndexLow == info[1].nFileIndexLow;
}

// What a link to the folder names: its own path on a local drive, the network path of a network
// folder, also of one on a mapped drive.
LinkTarget PlannedTarget(const std::wstring& fullTarget) {
  bool remoteDrive = false;
  std::string universal;
  if (fullTarget.size() >= 2 && fullTarget[1] == L':') {
    const std::wstring drive = fullTarget.substr(0, 2) + L"\\";
    remoteDrive = GetDriveTypeW(drive.c_str()) == DRIVE_REMOTE;
    if (remoteDrive) {
      std::vector<unsigned char> buffer(4096);
      DWORD size = static_cast<DWORD>(buffer.size());
      if (WNetGetUniversalNameW(fullTarget.c_str(), UNIVERSAL_NAME_INFO_LEVEL, buffer.data(), &size) == NO_ERROR) {
        const auto* info = reinterpret_cast<const UNIVERSAL_NAME_INFOW*>(buffer.data());
        if (info->lpUniversalName != nullptr) universal = Utf8FromWide(info->lpUniversalName);
      }
    }
  }
  return FolderLinkTargetFor(Utf8FromWide(fullTarget), remoteDrive, universal);
}

// Whether the link just made leads to the folder; one that does not is taken away again.
FolderLinkMade Checked(const std::wstring& link, const std::wstring& target) {
  if (FolderLinkReaches(Utf8FromWide(link), Utf8FromWide(target))) return {FolderLinkFault::None};
  if (EntryAttributes(link) != INVALID_FILE_ATTRIBUTES) RemoveFolderLink(Utf8FromWide(link));
  return {FolderLinkFault::Unresolved};
}

// A file of its own (no link, no other name: no hard link of another photo) with the size and
// last-write time of the photo: the copy that an earlier reading made of it as it is now.
bool IsCopyOf(const std::wstring& copy, const std::wstring& photo) {
  WIN32_FILE_ATTRIBUTE_DATA facts{};
  if (!GetFileAttributesExW(photo.c_str(), GetFileExInfoStandard, &facts)) return false;
  HANDLE handle = CreateFileW(copy.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  BY_HANDLE_FILE_INFORMATION info{};
  const BOOL got = GetFileInformationByHandle(handle, &info);
  CloseHandle(handle);
  return got && (info.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0 &&
         info.nNumberOfLinks == 1 && info.nFileSizeHigh == facts.nFileSizeHigh &&
         info.nFileSizeLow == facts.nFileSizeLow && CompareFileTime(&info.ftLastWriteTime, &facts.ftLastWriteTime) == 0;
}

// SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE: without rights, in developer mode (Windows 10 1703).
constexpr DWORD kSymbolicLinkUnprivileged = 0x2;

}  // namespace

FolderLinkMade MakeFolderLink(const std::string& link, const std::string& target) {
  const std::wstring wideLink = WithoutFinalBackslash(FullPath(WideFromUtf8(link)));
  const std::wstring wideTarget = WithoutFinalBackslash(FullPath(WideFromUtf8(target)));
  if (!IsDirectory(wideTarget)) return {FolderLinkFault::NoFolder};
  const LinkTarget planned = PlannedTarget(wideTarget);
  if (planned.kind == LinkKind::Refused) return {FolderLinkFault::NetworkDrive};
  const std::wstring named = WideFromUtf8(planned.path);
  if (planned.kind == LinkKind::Junction) {
    // A junction is a folder of its own that carries the target.
    if (!CreateDirectoryW(wideLink.c_str(), nullptr)) return {FolderLinkFault::Failed};
    if (SetJunction(wideLink, named)) return Checked(wideLink, wideTarget);
    RemoveDirectoryW(wideLink.c_str());
  } else {
    // Windows 10 makes symbolic links without rights in developer mode when asked to; earlier
    // systems refuse the request itself and take it without the flag.
    BOOLEAN made = CreateSymbolicLinkW(wideLink.c_str(), named.c_str(),
                                       SYMBOLIC_LINK_FLAG_DIRECTORY | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
    if (!made && GetLastError() == ERROR_INVALID_PARAMETER) {
      made = CreateSymbolicLinkW(wideLink.c_str(), named.c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY);
    }
    if (made) {
      // Wine 8 says it made the link and makes nothing: the check finds it out.
      const FolderLinkMade checked = Checked(wideLink, wideTarget);
      if (checked || !RunningOnWine()) return checked;
    } else if (!RunningOnWine()) {
      return {GetLastError() == ERROR_PRIVILEGE_NOT_HELD ? FolderLinkFault::LinkNotAllowed : FolderLinkFault::Failed};
    }
  }
  // Wine before 9 cannot make junctions nor symbolic links; the system it runs on makes the link
  // instead.
  if (RunningOnWine() && MakeUnixSymbolicLink(wideLink, named)) return Checked(wideLink, wideTarget);
  return {FolderLinkFault::Failed};
}

bool FolderLinkNames(const std::string& link, const std::string& target) {
  const std::wstring wideLink = WithoutFinalBackslash(FullPath(WideFromUtf8(link)));
  if (!IsLinkAttributes(EntryAttributes(wideLink))) return false;
  const std::string named = Utf8FromWide(ReparseTarget(wideLink));
  // Where the link's own data cannot be read (Wine), whether it leads to the folder tells.
  if (named.empty()) return FolderLinkReaches(link, target);
  const LinkTarget planned = PlannedTarget(WithoutFinalBackslash(FullPath(WideFromUtf8(target))));
  if (planned.kind != LinkKind::Refused && SameTextIgnoringCase(named, planned.path)) return true;
  // A network folder's link names its network path: one through a drive letter leads there in
  // the session that connected the drive alone.
  if (planned.kind == LinkKind::SymbolicLink) return false;
  return FolderLinkReaches(link, target);
}

bool IsFolderLink(const std::string& path) {
  return IsLinkAttributes(EntryAttributes(WithoutFinalBackslash(WideFromUtf8(path))));
}

std::string FolderLinkTarget(const std::string& link) {
  const std::wstring wideLink = WithoutFinalBackslash(FullPath(WideFromUtf8(link)));
  if (!IsLinkAttributes(EntryAttributes(wideLink))) return {};
  std::wstring target = ReparseTarget(wideLink);
  if (target.empty()) {
    // Where the link's own data cannot be read (Wine), the system follows the link for us.
    target = FinalPath(wideLink);
    if (CompareStringOrdinal(target.c_str(), -1, wideLink.c_str(), -1, TRUE) == CSTR_EQUAL) target.clear();
  }
  return Utf8FromWide(target);
}

bool RemoveFolderLink(const std::string& link) {
  const std::wstring wideLink = WithoutFinalBackslash(FullPath(WideFromUtf8(link)));
  const DWORD attributes = EntryAttributes(wideLink);
  if (attributes == INVALID_FILE_ATTRIBUTES && RunningOnWine()) {
    // Wine hides a symbolic link whose folder has gone. It is pointed at the folder it lies in
    // (ln replaces a link, never a folder), which makes it seen, and then removed as any link.
    const std::wstring unixLink = UnixPath(wideLink);
    const std::size_t slash = wideLink.find_last_of(L'\\');
    if (unixLink.empty() || slash == std::wstring::npos) return true;
    const std::wstring unixParent = UnixPath(wideLink.substr(0, slash));
    if (unixParent.empty() ||
        !RunUnixProgram("/bin/ln", {L"-s", L"-f", L"-T", L"--", unixParent, unixLink},
                        [&] { return IsDirectory(wideLink); })) {
      return true;  // nothing was there
    }
  } else if (!IsLinkAttributes(attributes)) {
    return false;
  }
  // Removing a junction removes the link: the folder it points to is not touched.
  if (RemoveDirectoryW(wideLink.c_str()) || DeleteFileW(wideLink.c_str())) return true;
  if (RunningOnWine()) {
    const std::wstring unixLink = UnixPath(wideLink);
    // unlink removes a symbolic link and refuses a folder.
    if (!unixLink.empty()) {
      RunUnixProgram("/bin/unlink", {L"--", unixLink},
                     [&] { return EntryAttributes(wideLink) == INVALID_FILE_ATTRIBUTES; });
    }
  }
  return EntryAttributes(wideLink) == INVALID_FILE_ATTRIBUTES;
}

FileLinkResult MakeFileLink(const std::string& link, const std::string& target) {
  const std::wstring wideLink = WideFromUtf8(link);
  const std::wstring wideTarget = WideFromUtf8(target);
  const DWORD existing = GetFileAttributesW(wideLink.c_str());
  if (existing != INVALID_FILE_ATTRIBUTES) {
    if ((existing & FILE_ATTRIBUTE_DIRECTORY) != 0) return FileLinkResult::Failed;
    if (SameFile(wideLink, wideTarget) || IsCopyOf(wideLink, wideTarget)) return FileLinkResult::Kept;
  }
  // A new link is made beside the old one and replaces it only when whole.
  const std::wstring made = existing == INVALID_FILE_ATTRIBUTES ? wideLink : wideLink + L".new";
  DeleteFileW(made.c_str());
  if (!CreateHardLinkW(made.c_str(), wideTarget.c_str(), nullptr)) {
    // A hard link stays on its drive. A symbolic link reaches another one, where the system lets
    // this user make one; Wine's answers yes and makes nothing, so the link is looked at.
    const bool linked = CreateSymbolicLinkW(made.c_str(), wideTarget.c_str(), kSymbolicLinkUnprivileged) &&
                       SameFile(made, wideTarget);
    if (!linked) {
      DeleteFileW(made.c_str());
      return FileLinkResult::NeedsCopy;
    }
  }
  if (made != wideLink && !MoveFileExW(made.c_str(), wideLink.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    DeleteFileW(made.c_str());
    return FileLinkResult::Failed;
  }
  return FileLinkResult::Linked;
}

bool CopyPhotoFile(const std::string& link, const std::string& target) {
  const std::wstring wideLink = WideFromUtf8(link);
  const std::wstring wideTarget = WideFromUtf8(target);
  const DWORD existing = GetFileAttributesW(wideLink.c_str());
  if (existing != INVALID_FILE_ATTRIBUTES && (existing & FILE_ATTRIBUTE_DIRECTORY) != 0) return false;
  const std::wstring made = existing == INVALID_FILE_ATTRIBUTES ? wideLink : wideLink + L".new";
  DeleteFileW(made.c_str());
  // The system's copy keeps the photo's last-write time, by which a later reading knows the copy.
  if (!CopyFileW(wideTarget.c_str(), made.c_str(), TRUE)) {
    DeleteFileW(made.c_str());
    return false;
  }
  const DWORD attributes = GetFileAttributesW(made.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    SetFileAttributesW(made.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
  }
  if (made != wideLink && !MoveFileExW(made.c_str(), wideLink.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    DeleteFileW(made.c_str());
    return false;
  }
  return true;
}

}  // namespace lumivane
