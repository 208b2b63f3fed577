#include "form.h"

namespace lumivane {

TForm::~TForm() { Destroy(); }

bool TForm::CreateForm(const WindowArgs& args) {
  if (!Create(args)) return false;
  canvas_.SetHandle(GetDC(Handle()));  // the window's own device context
  canvas_.BrushColor = Color;
  return true;
}

void TForm::Show() {
  if (Handle() != nullptr) ShowWindow(Handle(), SW_SHOW);
}

void TForm::Hide() {
  if (Handle() != nullptr) ShowWindow(Handle(), SW_HIDE);
}

bool TForm::Visible() const { return Handle() != nullptr && IsWindowVisible(Handle()); }

void TForm::Close() {
  if (Handle() == nullptr) return;
  Hide();
  Destroy();
}

LRESULT TForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(Handle(), &ps);
      if (OnPaint) OnPaint();
      EndPaint(Handle(), &ps);
      return 0;
    }
    case WM_SIZE:
      if (OnResize) OnResize();
      return 0;
    case WM_ERASEBKGND: {
      RECT r;
      GetClientRect(Handle(), &r);
      HBRUSH brush = CreateSolidBrush(Color);
      FillRect(reinterpret_cast<HDC>(wParam), &r, brush);
      DeleteObject(brush);
      return 1;
    }
    default:
      return Window::WndProc(message, wParam, lParam);
  }
}

}  // namespace lumivane
