// TWpSettingsDlg: the wallpaper settings dialog.
#pragma once

#include "button.h"
#include "form.h"

namespace lumivane {

class TWpSettingsDlg : public TForm {
 public:
  explicit TWpSettingsDlg(HWND owner);

  TButton OkBtn;
};

extern TWpSettingsDlg* WpSettingsDlg;

}  // namespace lumivane
