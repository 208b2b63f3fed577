#include "tab_control.h"

#include <commctrl.h>
#include <uxtheme.h>

namespace lumivane {

void TTabControl::Prepare(CreateControlArgs& args) {
  args.className = WC_TABCONTROLA;
  args.style |= WS_TABSTOP | WS_CLIPSIBLINGS;
}

void TTabControl::Created() { SetWindowTheme(Handle(), L"", L""); }

void TTabControl::AddTab(const std::string& text) {
  TCITEMA item{};
  item.mask = TCIF_TEXT;
  item.pszText = const_cast<char*>(text.c_str());
  SendMessageA(Handle(), TCM_INSERTITEMA, static_cast<WPARAM>(Count()), reinterpret_cast<LPARAM>(&item));
}

int TTabControl::TabIndex() const { return static_cast<int>(SendMessageA(Handle(), TCM_GETCURSEL, 0, 0)); }

void TTabControl::SetTabIndex(int index) { SendMessageA(Handle(), TCM_SETCURSEL, static_cast<WPARAM>(index), 0); }

int TTabControl::Count() const { return static_cast<int>(SendMessageA(Handle(), TCM_GETITEMCOUNT, 0, 0)); }

RECT TTabControl::DisplayRect() const {
  RECT r;
  GetClientRect(Handle(), &r);
  SendMessageA(Handle(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
  return r;
}

bool TTabControl::OnReflected(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
  if (message != WM_NOTIFY || reinterpret_cast<const NMHDR*>(lParam)->code != TCN_SELCHANGE) return false;
  if (OnChange) OnChange();
  result = 0;
  return true;
}

}  // namespace lumivane
