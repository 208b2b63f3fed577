// TScrSettingsDlg: "Screensaver Settings": whether the system screen saver is on, its idle time
// in minutes, the time between images, the panning speed, stretching, captions and
// whether every monitor shows pictures.
#pragma once

#include "cfg/settings_dialog.h"
#include "ui/controls/bevel.h"
#include "ui/controls/check_box.h"
#include "ui/controls/edit.h"
#include "ui/controls/label.h"
#include "ui/controls/track_bar.h"
#include "ui/controls/up_down.h"

namespace lumivane {

class TScrSettingsDlg : public TSettingsDialog {
 public:
  TScrSettingsDlg(HWND owner, TGeneralSettings& settings, SettingsDialogTells tells);
  ~TScrSettingsDlg() override;

  void FormActivate() override;
  void StoreSettings() override;
  void TimeBarChange();
  void PanBarChange();
  void WaitChange();

  TLabel Label1;
  TEdit Wait;
  TUpDown WaitBtn;
  TLabel Label3;
  TCheckBox Enable;
  TBevel Panel1;
  TCheckBox Stretch;
  TCheckBox ShowCaptions;
  TCheckBox AllMonitors;
  TLabel Label5;
  TTrackBar TimeBar;
  TLabel Time;
  TLabel Label6;
  TTrackBar PanBar;
  TLabel Pan;
};

extern TScrSettingsDlg* ScrSettingsDlg;

}  // namespace lumivane
