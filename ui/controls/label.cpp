#include "ui/controls/label.h"

#include "ui/resources.h"

namespace lumivane {

void TLabel::Prepare(CreateControlArgs& args) {
  args.className = "STATIC";
  args.style |= SS_NOTIFY;
  if (NoPrefix) args.style |= SS_NOPREFIX;
  if (Align == Alignment::Center) args.style |= SS_CENTER;
  if (Align == Alignment::Right) args.style |= SS_RIGHT;
  if (Transparent) args.exStyle |= WS_EX_TRANSPARENT;
}

void TLabel::SetCaption(const std::string& text) {
  SetText(text);
  if (Transparent && Handle() != nullptr) {
    // What lies below shows through: have it drawn again where the old text was.
    RECT r;
    GetWindowRect(Handle(), &r);
    HWND parent = GetParent(Handle());
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    RedrawWindow(parent, &r, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
  }
}

LRESULT TLabel::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETCURSOR && Cursor != nullptr) {
    SetCursor(LoadCursorW(nullptr, WideResourceName(Cursor).get()));
    return TRUE;
  }
  if (message == WM_NCHITTEST) return HTCLIENT;  // a transparent label still takes its clicks
  return Control::WndProc(message, wParam, lParam);
}

bool TLabel::OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_CTLCOLORSTATIC) {
    HDC dc = reinterpret_cast<HDC>(wParam);
    SetTextColor(dc, TextColor);
    if (Transparent) {
      SetBkMode(dc, TRANSPARENT);
      result = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
    } else {
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      result = reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    (void)lParam;
    return true;
  }
  if (message == WM_COMMAND && HIWORD(wParam) == STN_CLICKED) {
    if (OnClick) OnClick();
    result = 0;
    return true;
  }
  return false;
}

}  // namespace lumivane
