// TNewImageSetDlg: "New Image Set from Folder": which folder (typed, or chosen in the system's
// folder picker), whether its sub-folders count, the set's name (the folder's name by default,
// made unique among the sets) and an optional credits text for the set's photos.
#pragma once

#include <string>
#include <vector>

#include "ui/controls/button.h"
#include "ui/controls/check_box.h"
#include "ui/controls/edit.h"
#include "ui/controls/label.h"
#include "ui/form.h"

namespace lumivane {

struct NewImageSetChoice {
  std::string folder;
  bool includeSubFolders = false;
  std::string name;     // unique among the sets, a valid set name
  std::string credits;
};

class TNewImageSetDlg : public TForm {
 public:
  // existingNames: the catalogue's sets, which the new name must differ from.
  TNewImageSetDlg(HWND owner, std::vector<std::string> existingNames);

  // After ShowModal gave mrOk.
  const NewImageSetChoice& Choice() const { return choice_; }

  void FolderChange();
  void NameChange();
  void BrowseClick();
  void OKBtnClick();

  TLabel FolderLabel;
  TEdit Folder;
  TButton Browse;
  TCheckBox SubFolders;
  TLabel NameLabel;
  TEdit Name;
  TLabel CreditsLabel;
  TEdit Credits;
  TButton OKBtn;
  TButton CancelBtn;

 protected:
  // The focus goes back to the control that had it when the dialog is active again (first the
  // folder), as in the system's dialogs.
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  std::string DefaultName() const;
  HWND focus_ = nullptr;

  std::vector<std::string> existing_;
  NewImageSetChoice choice_;
  bool nameTyped_ = false;  // the user has typed a name of their own
  bool namingByFolder_ = false;
};

// The page of the help that F1 opens in the dialog.
inline constexpr const char* kNewImageSetHelpTopic = "own_photos.htm#dialog";

// The last part of a folder's path: "D:\Photos\Trip\" gives "Trip".
std::string FolderName(const std::string& folder);

}  // namespace lumivane
