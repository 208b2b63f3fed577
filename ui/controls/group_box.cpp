#include "group_box.h"

namespace lumivane {

void TGroupBox::Prepare(CreateControlArgs& args) {
  args.className = "BUTTON";
  args.style |= BS_GROUPBOX | WS_CLIPSIBLINGS;
}

void TGroupBox::SendToBack() { SetWindowPos(Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE); }

}  // namespace lumivane
