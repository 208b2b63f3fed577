#include "panel.h"

#include "form.h"

namespace lumivane {

bool TPanel::Create(HWND parent, int left, int top, int width, int height, COLORREF color, bool lowered) {
  Color = color;
  WindowArgs args;
  args.className = "LumivanePanel";
  args.classStyle = CS_DBLCLKS;
  args.style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  args.exStyle = (lowered ? WS_EX_STATICEDGE : 0) | WS_EX_CONTROLPARENT;
  args.left = TForm::Scaled(left);
  args.top = TForm::Scaled(top);
  args.width = TForm::Scaled(width);
  args.height = TForm::Scaled(height);
  args.parent = parent;
  args.menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(NextControlId()));
  return Window::Create(args);
}

LRESULT TPanel::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) {
    RECT r;
    GetClientRect(Handle(), &r);
    HBRUSH brush = CreateSolidBrush(Color);
    FillRect(reinterpret_cast<HDC>(wParam), &r, brush);
    DeleteObject(brush);
    return 1;
  }
  return Window::WndProc(message, wParam, lParam);
}

}  // namespace lumivane
