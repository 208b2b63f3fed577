#include "cfg/new_image_set_form.h"

#include "base/wide_text_win32.h"
#include "cfg/execute.h"
#include "cfg/folder_picker.h"
#include "cfg/window_text_win32.h"
#include "import/photo_rules.h"

namespace lumivane {

namespace {

constexpr const char* kCaption = "New Image Set from Folder";
constexpr int kTextLimit = 255;

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string FieldText(const Window& field) { return WindowTextUtf8(field.Handle()); }
void SetFieldText(const Window& field, const std::string& text) { SetWindowTextUtf8(field.Handle(), text); }

bool IsFolder(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(WideFromUtf8(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

std::string FolderName(const std::string& folder) {
  std::string path = Trimmed(folder);
  while (path.size() > 1 && (path.back() == '\\' || path.back() == '/')) path.pop_back();
  const auto slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

TNewImageSetDlg::TNewImageSetDlg(HWND owner, std::vector<std::string> existingNames)
    : existing_(std::move(existingNames)) {
  CreateDialogForm(owner, "TNewImageSetDlg", kCaption, 356, 214);

  // Made in the order of the Tab key; a label's letter moves to the field after it.
  const HWND form = Handle();
  FolderLabel.Create({.parent = form, .left = 10, .top = 12, .width = 255, .height = 13, .text = "&Folder:"});
  Folder.Create({.parent = form, .left = 10, .top = 28, .width = 255, .height = 21});
  Folder.OnChange = [this] { FolderChange(); };
  Browse.Create({.parent = form, .left = 271, .top = 27, .width = 75, .height = 23, .text = "&Browse..."});
  Browse.OnClicked = [this] { BrowseClick(); };
  SubFolders.Create({.parent = form, .left = 10, .top = 57, .width = 250, .height = 17, .text = "&Include sub-folders"});
  NameLabel.Create({.parent = form, .left = 10, .top = 84, .width = 336, .height = 13, .text = "Set &name:"});
  Name.MaxLength = kTextLimit;
  Name.Create({.parent = form, .left = 10, .top = 100, .width = 336, .height = 21});
  Name.OnChange = [this] { NameChange(); };
  CreditsLabel.Create({.parent = form, .left = 10, .top = 130, .width = 336, .height = 13,
                       .text = "&Credits for photos without their own (optional):"});
  Credits.MaxLength = kTextLimit;
  Credits.Create({.parent = form, .left = 10, .top = 146, .width = 336, .height = 21});
  OKBtn.IsDefault = true;
  OKBtn.Create({.parent = form, .left = 190, .top = 180, .width = 75, .height = 25, .text = "OK"});
  OKBtn.OnClicked = [this] { OKBtnClick(); };
  CancelBtn.Create({.parent = form, .left = 271, .top = 180, .width = 75, .height = 25, .text = "Cancel"});
  CancelBtn.OnClicked = [this] { ModalResult = mrCancel; };
  OnDefaultKey = [this] { OKBtn.Click(); };
  OnCancelKey = [this] { CancelBtn.Click(); };
  // F1 opens the help at the dialog's own page.
  OnShortCut = [this](WORD key) {
    if (!IsHelpKey(key)) return false;
    ShowHelpTopic(Handle(), kNewImageSetHelpTopic);
    return true;
  };
}

LRESULT TNewImageSetDlg::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_ACTIVATE) return TForm::WndProc(message, wParam, lParam);
  const bool active = LOWORD(wParam) != WA_INACTIVE;
  if (!active) {
    const HWND focus = GetFocus();
    if (focus != nullptr && IsChild(Handle(), focus)) focus_ = focus;
  }
  const LRESULT result = TForm::WndProc(message, wParam, lParam);
  if (active) ::SetFocus(focus_ != nullptr && IsWindowEnabled(focus_) ? focus_ : Folder.Handle());
  return result;
}

std::string TNewImageSetDlg::DefaultName() const {
  return UniqueSetName(FolderName(FieldText(Folder)), existing_);
}

void TNewImageSetDlg::FolderChange() {
  if (nameTyped_) return;
  namingByFolder_ = true;
  SetFieldText(Name, FolderName(FieldText(Folder)).empty() ? std::string() : DefaultName());
  namingByFolder_ = false;
}

void TNewImageSetDlg::NameChange() {
  // A name the user clears follows the folder again.
  if (!namingByFolder_) nameTyped_ = !Trimmed(FieldText(Name)).empty();
}

void TNewImageSetDlg::BrowseClick() {
  if (auto folder = PickFolder(Handle(), "Choose the folder of your photos", Trimmed(FieldText(Folder)))) {
    SetFieldText(Folder, *folder);
  }
  Folder.SetFocus();
}

void TNewImageSetDlg::OKBtnClick() {
  const std::string folder = Trimmed(FieldText(Folder));
  if (folder.empty() || !IsFolder(folder)) {
    const std::string text = folder.empty() ? std::string("Please choose the folder of your photos.")
                                            : "The folder \"" + folder + "\" cannot be found.";
    MessageBoxUtf8(Handle(), text, kCaption, MB_OK | MB_ICONWARNING);
    Folder.SetFocus();
    return;
  }
  choice_.folder = folder;
  choice_.includeSubFolders = SubFolders.Checked();
  const std::string typed = Trimmed(FieldText(Name));
  choice_.name = UniqueSetName(typed.empty() ? FolderName(folder) : typed, existing_);
  choice_.credits = Trimmed(FieldText(Credits));
  ModalResult = mrOk;
}

}  // namespace lumivane
