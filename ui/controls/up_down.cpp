#include "ui/controls/up_down.h"

#include <commctrl.h>

namespace lumivane {

void TUpDown::Prepare(CreateControlArgs& args) {
  args.className = UPDOWN_CLASSA;
  args.style |= UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS;
}

void TUpDown::Attach(HWND buddy) { SendMessageW(Handle(), UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy), 0); }

void TUpDown::SetRange(int min, int max) { SendMessageW(Handle(), UDM_SETRANGE32, min, max); }

int TUpDown::Position() const { return static_cast<int>(SendMessageW(Handle(), UDM_GETPOS32, 0, 0)); }

void TUpDown::SetPosition(int position) { SendMessageW(Handle(), UDM_SETPOS32, 0, position); }

bool TUpDown::OnReflected(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
  if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == UDN_DELTAPOS) {
    result = 0;  // the change goes ahead
    return true;
  }
  if (message != WM_VSCROLL) return false;
  if (OnChange) OnChange();
  result = 0;
  return true;
}

}  // namespace lumivane
