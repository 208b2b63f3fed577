// What the two settings dialogs share: a modal dialog of a given client size, centred, whose
// controls lie on (are children of) a tab control with the one tab "General" used as a frame;
// OK, Cancel and "&Apply" below it; the changed flag that enables Apply. The dialog edits the
// settings object it is given, in memory; OK stores the edits and tells that the settings are
// modified when there were changes, Apply stores them and asks for everything to be applied.
#pragma once

#include <functional>

#include "cfg/general_settings.h"
#include "ui/controls/button.h"
#include "ui/controls/tab_control.h"
#include "ui/form.h"

namespace lumivane {

// What a settings dialog tells the window that opened it.
struct SettingsDialogTells {
  std::function<void()> modified;  // OK with changes: the settings differ from the stored ones
  std::function<void()> apply;     // Apply: save the settings and apply them
};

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
  TSettingsDialog(TGeneralSettings& settings, SettingsDialogTells tells)
      : Settings(settings), tells_(std::move(tells)) {}

  // The frame and the three buttons; the derived dialog adds its controls on the frame.
  void Build(HWND owner, const char* className, const char* caption, int clientWidth, int clientHeight,
             int tabWidth, int tabHeight, int buttonsLeft, int buttonsTop);
  static constexpr int kTabLeft = 5;
  static constexpr int kTabTop = 6;
  // Fills the controls from the settings object, once each time the dialog is shown.
  virtual void FormActivate() = 0;
  virtual void StoreSettings() = 0;

  TGeneralSettings& Settings;
  bool FChanged = false;

 private:
  SettingsDialogTells tells_;
};

}  // namespace lumivane
