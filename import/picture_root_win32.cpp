#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include "base/exceptions.h"
#include "import/picture_root.h"
#include "base/wide_text_win32.h"

namespace lumivane {

std::string UserPictureRoot() {
  PWSTR folder = nullptr;
  if (FAILED(SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &folder)) ||
      folder == nullptr) {
    CoTaskMemFree(folder);
    throw Exception("The folder for your own application data cannot be found.");
  }
  std::wstring path = folder;
  CoTaskMemFree(folder);
  if (!path.empty() && path.back() != L'\\') path += L'\\';
  return Utf8FromWide(path) + "Morvanta\\Lumivane\\Pictures\\";
}

}  // namespace lumivane
