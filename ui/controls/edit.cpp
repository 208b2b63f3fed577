#include "ui/controls/edit.h"

namespace lumivane {

void TEdit::Prepare(CreateControlArgs& args) {
  args.className = "EDIT";
  args.style |= WS_TABSTOP | ES_AUTOHSCROLL | (DigitsOnly ? ES_NUMBER : 0) | (RightAligned ? ES_RIGHT : ES_LEFT);
  args.exStyle |= WS_EX_CLIENTEDGE;
}

void TEdit::Created() {
  if (MaxLength > 0) SendMessageW(Handle(), EM_SETLIMITTEXT, static_cast<WPARAM>(MaxLength), 0);
}

bool TEdit::OnReflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  if (message != WM_COMMAND || HIWORD(wParam) != EN_CHANGE) return false;
  if (OnChange) OnChange();
  result = 0;
  return true;
}

}  // namespace lumivane
