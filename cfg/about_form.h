// TAboutBox: the about box, shown modally from the Help menu.
#pragma once

#include "button.h"
#include "form.h"

namespace lumivane {

class TAboutBox : public TForm {
 public:
  explicit TAboutBox(HWND owner);

  TButton OkBtn;
};

extern TAboutBox* AboutBox;

}  // namespace lumivane
