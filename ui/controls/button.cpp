#include "ui/controls/button.h"

namespace lumivane {

void TButton::Prepare(CreateControlArgs& args) {
  args.className = "BUTTON";
  args.style |= WS_TABSTOP | (IsDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
}

void TButton::Click() {
  if (Enabled() && OnClicked) OnClicked();
}

bool TButton::OnReflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) return false;
  Click();
  result = 0;
  return true;
}

}  // namespace lumivane
