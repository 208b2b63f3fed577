// TScrDialog: the base of a screen saver's configuration dialog, shown modal by the pack.
#pragma once

#include "form.h"

namespace lumivane {

class TScrDialog : public TForm {
 public:
  // Shows the dialog and handles messages until it has closed; the owner window, if any, is
  // disabled meanwhile.
  virtual void ShowModal(HWND owner);
};

}  // namespace lumivane
