#include "ui/controls/check_box.h"

namespace lumivane {

void TCheckBox::Prepare(CreateControlArgs& args) {
  args.className = "BUTTON";
  args.style |= WS_TABSTOP | BS_AUTOCHECKBOX;
}

bool TCheckBox::Checked() const { return SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void TCheckBox::SetChecked(bool checked) {
  SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool TCheckBox::OnReflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return false;
  if (OnClicked) OnClicked();
  result = 0;
  return true;
}

}  // namespace lumivane
