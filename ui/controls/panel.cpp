#include "ui/controls/panel.h"


namespace lumivane {

bool TPanel::Create(HWND parent, int left, int top, int width, int height, COLORREF color, bool lowered) {
  Color = color;
  WindowArgs args = ChildWindowArgs(parent, "LumivanePanel", left, top, width, height);
  args.style |= WS_CLIPCHILDREN;
  args.exStyle = (lowered ? WS_EX_STATICEDGE : 0) | WS_EX_CONTROLPARENT;
  return Window::Create(args);
}

LRESULT TPanel::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) {
    RECT r;
    GetClientRect(Handle(), &r);
    FillSolid(reinterpret_cast<HDC>(wParam), r, Color);
    return 1;
  }
  return Window::WndProc(message, wParam, lParam);
}

}  // namespace lumivane
