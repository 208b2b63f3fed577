// What the two settings dialogs share: a modal dialog of a given client size, centred, whose
// controls lie on (are children of) a tab control with the one tab "General" used as a frame;
// OK, Cancel and
// "&Apply" below it; the changed flag that enables Apply. The dialog edits the main window's
// settings object in memory; OK passes the edits on and marks the main window modified when there
// were changes, Apply also saves and applies everything through the main window.
#pragma once

#include "button.h"
#include "form.h"
#include "tab_control.h"

namespace lumivane {

class TSettingsDialog : public TForm {
 public:
  bool Changed() const { return FChanged; }
  void SetChanged(bool value);
  void OKBtnClick();
  void ApplyClick();

  TTabControl TabControl1;
  TButton OKBtn;
  TButton CancelBtn;
  TButton Apply;

 protected:
  // The frame and the three buttons; the derived dialog adds its controls on the frame.
  void Build(HWND owner, const char* className, const char* caption, int clientWidth, int clientHeight,
             int tabWidth, int tabHeight, int buttonsLeft, int buttonsTop);
  static constexpr int kTabLeft = 5;
  static constexpr int kTabTop = 6;
  // Fills the controls from the settings object, once each time the dialog is shown.
  virtual void FormActivate() = 0;
  virtual void StoreSettings() = 0;

  bool FChanged = false;
};

}  // namespace lumivane
