#include "cfg/settings_dialog.h"

namespace lumivane {

void TSettingsDialog::Build(HWND owner, const char* className, const char* caption, int clientWidth,
                            int clientHeight, int tabWidth, int tabHeight, int buttonsLeft, int buttonsTop) {
  HideOnClose = true;
  CreateDialogForm(owner, className, caption, clientWidth, clientHeight);

  TabControl1.Create({.parent = Handle(), .left = kTabLeft, .top = kTabTop, .width = tabWidth, .height = tabHeight});
  TabControl1.AddTab("General");
  OKBtn.IsDefault = true;
  OKBtn.Create({.parent = Handle(), .left = buttonsLeft, .top = buttonsTop, .width = 75, .height = 25, .text = "OK"});
  OKBtn.OnClicked = [this] { OKBtnClick(); };
  CancelBtn.Create({.parent = Handle(), .left = buttonsLeft + 80, .top = buttonsTop, .width = 75, .height = 25, .text = "Cancel"});
  CancelBtn.OnClicked = [this] { ModalResult = mrCancel; };
  Apply.Create({.parent = Handle(), .left = buttonsLeft + 160, .top = buttonsTop, .width = 75, .height = 25, .text = "&Apply"});
  Apply.OnClicked = [this] { ApplyClick(); };
  Apply.SetEnabled(false);
  // The page keys belong to the tab control, even with its one page: Ctrl+PgDn does not move a
  // bar.
  OnShortCut = [this](WORD key) { return TabControl1.SwitchPageByKey(key); };
  OnDefaultKey = [this] { OKBtn.Click(); };
  OnCancelKey = [this] { CancelBtn.Click(); };
  // The controls are filled once each time the dialog is shown: coming back to it from a message
  // box or from another program keeps what the user has typed.
  OnShow = [this] { FormActivate(); };
}

void TSettingsDialog::SetChanged(bool value) {
  FChanged = value;
  // A disabled button cannot keep the focus: without this move no control would have it, and the
  // dialog's keys would do nothing until a click. The focus goes to OK, as in the system's
  // property sheets.
  if (!value && Apply.Handle() != nullptr && GetFocus() == Apply.Handle()) OKBtn.SetFocus();
  Apply.SetEnabled(value);
}

void TSettingsDialog::OKBtnClick() {
  StoreSettings();
  if (FChanged && tells_.modified) tells_.modified();
  ModalResult = mrOk;
}

void TSettingsDialog::ApplyClick() {
  StoreSettings();
  SetChanged(false);
  if (tells_.apply) tells_.apply();
}

}  // namespace lumivane
