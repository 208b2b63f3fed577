#include "cfg/folder_picker.h"

#include <shlobj.h>
#include <shobjidl.h>

#include "base/wide_text_win32.h"

namespace lumivane {

namespace {

template <typename T>
class ComPtr {
 public:
  ~ComPtr() {
    if (p_ != nullptr) p_->Release();
  }
  T** operator&() { return &p_; }
  T* operator->() const { return p_; }
  T* get() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }

 private:
  T* p_ = nullptr;
};

// The picker of Windows Vista and later: an open dialog that picks folders.
std::optional<std::optional<std::string>> PickWithFileDialog(HWND owner, const std::string& title,
                                                             const std::string& initial) {
  ComPtr<IFileOpenDialog> dialog;
  if (FAILED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_IFileOpenDialog,
                              reinterpret_cast<void**>(&dialog)))) {
    return std::nullopt;
  }
  FILEOPENDIALOGOPTIONS options = 0;
  dialog->GetOptions(&options);
  dialog->SetOptions(options | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_PATHMUSTEXIST);
  dialog->SetTitle(WideFromUtf8(title).c_str());
  if (!initial.empty()) {
    ComPtr<IShellItem> folder;
    if (SUCCEEDED(SHCreateItemFromParsingName(WideFromUtf8(initial).c_str(), nullptr, IID_IShellItem,
                                              reinterpret_cast<void**>(&folder)))) {
      dialog->SetFolder(folder.get());
    }
  }
  if (FAILED(dialog->Show(owner))) return std::optional<std::string>{};  // cancelled
  ComPtr<IShellItem> item;
  if (FAILED(dialog->GetResult(&item))) return std::optional<std::string>{};
  PWSTR path = nullptr;
  if (FAILED(item->GetDisplayName(SIGDN_FILESYSPATH, &path)) || path == nullptr) return std::optional<std::string>{};
  std::string chosen = Utf8FromWide(path);
  CoTaskMemFree(path);
  return std::optional<std::string>{chosen};
}

// The older picker, where the new one cannot be made.
std::optional<std::string> PickWithBrowseForFolder(HWND owner, const std::string& title) {
  const std::wstring wideTitle = WideFromUtf8(title);
  BROWSEINFOW info{};
  info.hwndOwner = owner;
  info.lpszTitle = wideTitle.c_str();
  info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE;
  PIDLIST_ABSOLUTE list = SHBrowseForFolderW(&info);
  if (list == nullptr) return std::nullopt;
  wchar_t path[MAX_PATH] = {};
  const bool got = SHGetPathFromIDListW(list, path) != FALSE;
  CoTaskMemFree(list);
  if (!got) return std::nullopt;
  return Utf8FromWide(path);
}

}  // namespace

std::optional<std::string> PickFolder(HWND owner, const std::string& title, const std::string& initial) {
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  std::optional<std::string> chosen;
  if (auto picked = PickWithFileDialog(owner, title, initial)) {
    chosen = *picked;
  } else {
    chosen = PickWithBrowseForFolder(owner, title);
  }
  if (SUCCEEDED(com)) CoUninitialize();
  return chosen;
}

}  // namespace lumivane
