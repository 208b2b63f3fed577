#include "win/unwritable_folder.h"

#include <windows.h>

#include "win/wait_scale.h"

namespace lumivane {

namespace {

// The Linux path of a Windows path under Wine; empty elsewhere.
std::string UnixPath(const std::string& path) {
  using ToUnix = char*(CDECL*)(const wchar_t*);
  const auto toUnix = reinterpret_cast<ToUnix>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
  if (toUnix == nullptr) return {};
  wchar_t wide[MAX_PATH] = {};
  MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide, MAX_PATH);
  char* unix = toUnix(wide);
  if (unix == nullptr) return {};
  std::string result = unix;
  HeapFree(GetProcessHeap(), 0, unix);
  return result;
}

// Starts Linux's chattr on a folder. Wine starts a Linux program without a handle to wait on,
// so callers watch for the effect.
void StartChattr(const char* change, const std::string& unixFolder) {
  if (unixFolder.empty()) return;
  std::string line = std::string("/usr/bin/chattr ") + change + " \"" + unixFolder + "\"";
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return;
  if (pi.hThread != nullptr) CloseHandle(pi.hThread);
  if (pi.hProcess != nullptr) CloseHandle(pi.hProcess);
}

}  // namespace

bool CanMakeFileIn(const std::string& folder) {
  const std::string probe = folder + "\\Lumivane write probe.tmp";
  HANDLE file = CreateFileA(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

namespace {

// Starts chattr with the change and waits until files can, or cannot, be made in the folder;
// whether that came about. chattr is started again every two seconds meanwhile: Wine now and then
// refuses a start, and a change made twice is the same change.
bool ChangeAndAwait(const std::string& folder, const std::string& unixFolder, const char* change, bool writable) {
  StartChattr(change, unixFolder);
  DWORD sinceStart = 0;
  for (DWORD waited = 0; waited < Scaled(20000); waited += 20) {
    if (CanMakeFileIn(folder) == writable) return true;
    Sleep(20);
    sinceStart += 20;
    if (sinceStart >= Scaled(2000)) {
      StartChattr(change, unixFolder);
      sinceStart = 0;
    }
  }
  return CanMakeFileIn(folder) == writable;
}

}  // namespace

UnwritableFolder::UnwritableFolder(const std::string& folder, const std::string& fileName)
    : folder_(folder), unixFolder_(UnixPath(folder)) {
  // A crashed earlier run may have left the folder immutable.
  if (!CanMakeFileIn(folder)) ChangeAndAwait(folder, unixFolder_, "-i", true);
  // The file that the test is about must not be there before (an old copy could not be
  // replaced, and would stay in use).
  DeleteFileA((folder + "\\" + fileName).c_str());
  immutable_ = !unixFolder_.empty() && ChangeAndAwait(folder, unixFolder_, "+i", false);
  if (!immutable_) {
    ChangeAndAwait(folder, unixFolder_, "-i", true);
    stand_in_ = folder + "\\" + fileName;
    injected_ = CreateDirectoryA(stand_in_.c_str(), nullptr) != 0;
  }
}

UnwritableFolder::~UnwritableFolder() {
  if (immutable_) ChangeAndAwait(folder_, unixFolder_, "-i", true);
  if (injected_) RemoveDirectoryA(stand_in_.c_str());
}

}  // namespace lumivane
