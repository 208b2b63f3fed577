#include "win/wine_network.h"

#include <windows.h>
#include <winioctl.h>

#include <cstring>
#include <cwctype>
#include <vector>

#include "base/wide_text_win32.h"
#include "import/photo_files.h"

namespace lumivane {

namespace {

// Wine's own path of the prefix's "dosdevices" folder, or empty outside Wine.
std::string DosDevices() {
  wchar_t prefix[MAX_PATH] = {};
  const DWORD n = GetEnvironmentVariableW(L"WINEPREFIX", prefix, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return {};
  std::string path = "Z:" + Utf8FromWide(prefix) + "/dosdevices";
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

// The Unix path of a Windows path, as Wine tells it.
std::string UnixPath(const std::string& windowsPath) {
  using UnixFileName = char*(CDECL*)(LPCWSTR);
  auto toUnix = reinterpret_cast<UnixFileName>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  if (toUnix == nullptr) return {};
  char* unix = toUnix(WideFromUtf8(windowsPath).c_str());
  if (unix == nullptr) return {};
  const std::string path = unix;
  HeapFree(GetProcessHeap(), 0, unix);
  return path;
}

// Wine's request to its mount manager that winecfg sends: a drive letter for a Unix folder, of a
// type; no folder removes the drive.
struct UnixDrive {
  ULONG size;
  ULONG type;
  ULONG fsType;
  DWORD serial;
  ULONGLONG unixDevice;
  WCHAR letter;
  USHORT mountPointOffset;
  USHORT deviceOffset;
  USHORT labelOffset;
};

bool DefineDrive(char letter, const std::string& unixFolder) {
  HANDLE manager = CreateFileW(L"\\\\.\\MountPointManager", GENERIC_READ | GENERIC_WRITE,
                               FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
  if (manager == INVALID_HANDLE_VALUE) return false;
  std::vector<char> request(sizeof(UnixDrive) + unixFolder.size() + 1, '\0');
  UnixDrive drive{};
  drive.size = static_cast<ULONG>(request.size());
  drive.type = unixFolder.empty() ? DRIVE_NO_ROOT_DIR : DRIVE_REMOTE;
  drive.letter = static_cast<WCHAR>(std::towlower(static_cast<wint_t>(letter)));
  drive.mountPointOffset = unixFolder.empty() ? 0 : static_cast<USHORT>(sizeof(UnixDrive));
  std::memcpy(request.data(), &drive, sizeof drive);
  std::memcpy(request.data() + sizeof drive, unixFolder.c_str(), unixFolder.size());
  DWORD returned = 0;
  const DWORD defineUnixDrive = CTL_CODE('m', 32, METHOD_BUFFERED, FILE_READ_ACCESS | FILE_WRITE_ACCESS);
  const BOOL done = DeviceIoControl(manager, defineUnixDrive, request.data(), static_cast<DWORD>(request.size()),
                                    nullptr, 0, &returned, nullptr);
  CloseHandle(manager);
  return done != FALSE;
}

}  // namespace

Share::Share() : server_("lumivane-nas-" + std::to_string(GetCurrentProcessId())), devices_(DosDevices()) {
  if (!devices_.empty()) MakeFolderTree(devices_ + "\\unc\\" + server_ + "\\photos");
}

Share::~Share() {
  if (!devices_.empty()) RemoveFolderTree(devices_ + "\\unc\\" + server_);
}

bool Share::Ready() const { return !devices_.empty() && FolderExists(Path()); }

NetworkDrive::NetworkDrive(const std::string& folder) {
  const std::string unixFolder = UnixPath(folder);
  if (unixFolder.empty()) return;
  for (char l = 'Q'; l <= 'Y' && letter_ == 0; ++l) {
    if (GetDriveTypeW((std::wstring(1, static_cast<wchar_t>(l)) + L":\\").c_str()) == DRIVE_NO_ROOT_DIR) letter_ = l;
  }
  if (letter_ != 0) defined_ = DefineDrive(letter_, unixFolder);
}

NetworkDrive::~NetworkDrive() {
  if (defined_) DefineDrive(letter_, "");
}

bool NetworkDrive::Defined() const {
  return defined_ && GetDriveTypeW(WideFromUtf8(Root()).c_str()) == DRIVE_REMOTE;
}

}  // namespace lumivane
