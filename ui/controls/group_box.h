// A group box: a frame with a caption around a group of controls. The controls of the group are
// the form's children, placed inside the frame.
#pragma once

#include "ui/controls/control.h"

namespace lumivane {

class TGroupBox : public Control {
 protected:
  void Prepare(CreateControlArgs& args) override;
  // A group box leaves its inside to its parent, which does not paint below its children: the
  // box paints it in the dialog colour itself.
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 public:
  // Puts the frame below every other control of its parent, so that it never covers its group.
  // Controls made later go below it: call this once the group's controls exist.
  void SendToBack();
};

}  // namespace lumivane
