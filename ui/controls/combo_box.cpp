#include "ui/controls/combo_box.h"

#include "base/wide_text_win32.h"

namespace lumivane {

void TComboBox::Prepare(CreateControlArgs& args) {
  args.className = "COMBOBOX";
  args.style |= WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_HASSTRINGS;
}

void TComboBox::AddItem(const std::string& text) {
  SendMessageW(Handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideFromUtf8(text).c_str()));
}

void TComboBox::ClearItems() { SendMessageW(Handle(), CB_RESETCONTENT, 0, 0); }

int TComboBox::Count() const { return static_cast<int>(SendMessageW(Handle(), CB_GETCOUNT, 0, 0)); }

std::string TComboBox::Item(int index) const {
  return ListItemText(Handle(), CB_GETLBTEXTLEN, CB_GETLBTEXT, index);
}

int TComboBox::ItemIndex() const { return static_cast<int>(SendMessageW(Handle(), CB_GETCURSEL, 0, 0)); }

void TComboBox::SetItemIndex(int index) { SendMessageW(Handle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0); }

bool TComboBox::OnReflected(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  if (message != WM_COMMAND || HIWORD(wParam) != CBN_SELCHANGE) return false;
  if (OnChange) OnChange();
  result = 0;
  return true;
}

}  // namespace lumivane
