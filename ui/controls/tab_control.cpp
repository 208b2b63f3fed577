#include "ui/controls/tab_control.h"

#include <commctrl.h>

#include "base/wide_text_win32.h"

namespace lumivane {

void TTabControl::Prepare(CreateControlArgs& args) {
  args.className = WC_TABCONTROLA;
  args.style |= WS_TABSTOP | WS_CLIPSIBLINGS;
  // Tab moves through the controls on it; a tab strip of pages that are its siblings is a stop.
  if (ControlsOnFrame) args.exStyle |= WS_EX_CONTROLPARENT;
}

TTabControl::~TTabControl() {
  if (frameBrush_ != nullptr) DeleteObject(frameBrush_);
}

HBRUSH TTabControl::FrameBrush() {
  if (frameBrush_ != nullptr) return frameBrush_;
  RECT r;
  GetClientRect(Handle(), &r);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP picture = CreateCompatibleBitmap(screen, r.right, r.bottom);
  ReleaseDC(nullptr, screen);
  HGDIOBJ old = SelectObject(dc, picture);
  FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  SendMessageW(Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
  SelectObject(dc, old);
  DeleteDC(dc);
  frameBrush_ = CreatePatternBrush(picture);
  DeleteObject(picture);
  return frameBrush_;
}

LRESULT TTabControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      RECT child;
      GetWindowRect(reinterpret_cast<HWND>(lParam), &child);
      MapWindowPoints(nullptr, Handle(), reinterpret_cast<POINT*>(&child), 2);
      SetBrushOrgEx(dc, -child.left, -child.top, nullptr);
      SetBkMode(dc, TRANSPARENT);
      return reinterpret_cast<LRESULT>(FrameBrush());
    }
    case WM_SIZE:
    case WM_THEMECHANGED:
    case WM_SYSCOLORCHANGE:
      if (frameBrush_ != nullptr) DeleteObject(frameBrush_);
      frameBrush_ = nullptr;
      break;
    default:
      break;
  }
  return Control::WndProc(message, wParam, lParam);
}

void TTabControl::AddTab(const std::string& text) {
  std::wstring wide = WideFromUtf8(text);
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = wide.data();
  SendMessageW(Handle(), TCM_INSERTITEMW, static_cast<WPARAM>(Count()), reinterpret_cast<LPARAM>(&item));
}

int TTabControl::TabIndex() const { return static_cast<int>(SendMessageW(Handle(), TCM_GETCURSEL, 0, 0)); }

void TTabControl::SetTabIndex(int index) { SendMessageW(Handle(), TCM_SETCURSEL, static_cast<WPARAM>(index), 0); }

int TTabControl::Count() const { return static_cast<int>(SendMessageW(Handle(), TCM_GETITEMCOUNT, 0, 0)); }

RECT TTabControl::DisplayRect() const {
  RECT r;
  GetClientRect(Handle(), &r);
  SendMessageW(Handle(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
  return r;
}

bool TTabControl::SwitchPageByKey(WORD key) {
  if (GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_MENU) < 0) return false;
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  int step = 0;
  if (key == VK_TAB) step = shift ? -1 : 1;
  if (key == VK_NEXT && !shift) step = 1;
  if (key == VK_PRIOR && !shift) step = -1;
  if (step == 0 || !IsWindowEnabled(Handle())) return false;
  // A page key is the tab control's even with one page: it never reaches the focused control.
  const int n = Count();
  const int now = TabIndex();
  const int next = n > 0 ? ((now < 0 ? 0 : now) + step + n) % n : now;
  if (next == now) return true;
  SetTabIndex(next);
  if (OnChange) OnChange();
  // The focus may have been on the page that went: the tab strip takes it.
  const HWND focus = GetFocus();
  if (focus == nullptr || !IsWindowVisible(focus)) ::SetFocus(Handle());
  return true;
}

bool TTabControl::OnReflected(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
  if (message != WM_NOTIFY || reinterpret_cast<const NMHDR*>(lParam)->code != TCN_SELCHANGE) return false;
  if (OnChange) OnChange();
  result = 0;
  return true;
}

}  // namespace lumivane
