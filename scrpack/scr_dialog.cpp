#include "scr_dialog.h"

#include "application.h"

namespace lumivane {

void TScrDialog::ShowModal(HWND owner) {
  const bool disable = owner != nullptr && IsWindowEnabled(owner);
  if (disable) EnableWindow(owner, FALSE);
  Show();
  while (Handle() != nullptr && IsWindowVisible(Handle()) && !Application.Terminated()) {
    MSG msg;
    if (GetMessageA(&msg, nullptr, 0, 0) <= 0) {
      Application.Terminate();
      break;
    }
    if (!IsDialogMessageA(Handle(), &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  if (disable) EnableWindow(owner, TRUE);
}

}  // namespace lumivane
