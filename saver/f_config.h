// TConfigForm: the screen saver's own configuration dialog. The "General" page holds the pack's
// general options; the "Options" page the saver's five settings with a live preview of the
// slideshow in a drawn monitor. Each edit goes into the dialog's own settings object and, with
// sccSaverSettings, to the preview at once; nothing reaches the registry until OK, which writes
// everything. Cancel, Escape and the close box write nothing.
#pragma once

#include <memory>

#include "saver/f_extras.h"
#include "scrpack/scr_dialog.h"
#include "scrpack/scr_settings.h"
#include "ui/controls/button.h"
#include "ui/controls/check_box.h"
#include "ui/controls/label.h"
#include "ui/controls/panel.h"
#include "ui/controls/tab_control.h"
#include "ui/controls/track_bar.h"

namespace lumivane {

class TConfigForm : public TScrDialog {
 public:
  TConfigForm(RegistryBackend& registry, const TScrSettings::ExtrasFactory& doExtras);
  ~TConfigForm() override;

  void FormActivate();
  void TimeBarChange();
  void PanBarChange();
  void StretchClick();
  void ShowCaptionsClick();
  void AllMonitorsClick();
  void ScrGeneralChange();
  void BtnOkClick();

  TScrSettings ScrSettings;
  TTabControl PageControl;
  TPanel GeneralTab;
  TPanel OptionsTab;
  TScrGeneral ScrGeneral;
  std::unique_ptr<TScrMonitor> Monitor;
  TCheckBox Stretch;
  TCheckBox ShowCaptions;
  TCheckBox AllMonitors;
  TLabel Label5;
  TTrackBar TimeBar;
  TLabel Time;
  TLabel Label6;
  TTrackBar PanBar;
  TLabel Pan;
  TButton BtnOk;
  TButton BtnCancel;

 private:
  TExtras& Extras();
  // Shows the page of the tab: 0 "General", 1 "Options".
  void ShowPage(int index);
};

}  // namespace lumivane
