// TScrSettingsDlg: the screen-saver settings dialog.
#pragma once

#include "button.h"
#include "form.h"

namespace lumivane {

class TScrSettingsDlg : public TForm {
 public:
  explicit TScrSettingsDlg(HWND owner);

  TButton OkBtn;
};

extern TScrSettingsDlg* ScrSettingsDlg;

}  // namespace lumivane
