#include "ui/controls/group_box.h"

namespace lumivane {

void TGroupBox::Prepare(CreateControlArgs& args) {
  args.className = "BUTTON";
  args.style |= BS_GROUPBOX | WS_CLIPSIBLINGS;
}

LRESULT TGroupBox::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) {
    RECT r;
    GetClientRect(Handle(), &r);
    FillRect(reinterpret_cast<HDC>(wParam), &r, GetSysColorBrush(COLOR_BTNFACE));
    return 1;
  }
  return Control::WndProc(message, wParam, lParam);
}

void TGroupBox::SendToBack() { SetWindowPos(Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE); }

}  // namespace lumivane
