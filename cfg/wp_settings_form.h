// TWpSettingsDlg: "Wallpaper Settings": whether the desktop shows the suite's wallpaper, whether
// it is stretched, and how often the wallpaper changer replaces it.
#pragma once

#include "cfg/settings_dialog.h"
#include "ui/controls/bevel.h"
#include "ui/controls/check_box.h"
#include "ui/controls/label.h"
#include "ui/controls/track_bar.h"

namespace lumivane {

class TWpSettingsDlg : public TSettingsDialog {
 public:
  TWpSettingsDlg(HWND owner, TGeneralSettings& settings, SettingsDialogTells tells);
  ~TWpSettingsDlg() override;

  void FormActivate() override;
  void StoreSettings() override;
  void TimeBarChange();
  void ShowClick();

  TCheckBox Show;
  TBevel Panel1;
  TCheckBox Stretch;
  TLabel Label5;
  TTrackBar TimeBar;
  TLabel Time;
};

extern TWpSettingsDlg* WpSettingsDlg;

}  // namespace lumivane
