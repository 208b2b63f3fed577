#include "window.h"

#include "application.h"

namespace lumivane {

namespace {

const char* const kClassName = "LumivaneWindow";

void RegisterOnce() {
  static bool registered = false;
  if (registered) return;
  WNDCLASSA wc{};
  // Each window keeps its own device context, so that drawing outside a paint keeps its fonts.
  wc.style = CS_OWNDC | CS_DBLCLKS;
  wc.lpfnWndProc = DefWindowProcA;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  wc.lpszClassName = kClassName;
  RegisterClassA(&wc);
  registered = true;
}

}  // namespace

Window::~Window() { Destroy(); }

bool Window::Create(const WindowArgs& args) {
  RegisterOnce();
  hwnd_ = CreateWindowExA(args.exStyle, kClassName, args.caption.c_str(), args.style, args.left, args.top,
                          args.width, args.height, args.parent, nullptr, GetModuleHandleA(nullptr), nullptr);
  if (hwnd_ == nullptr) return false;
  SetWindowLongPtrA(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Window::Dispatch));
  SetClassLongPtrA(hwnd_, GCLP_HBRBACKGROUND, 0);
  // The size the window was created with reaches the object as its first resize.
  RECT r;
  GetClientRect(hwnd_, &r);
  WndProc(WM_SIZE, SIZE_RESTORED, MAKELPARAM(r.right, r.bottom));
  return true;
}

void Window::Destroy() {
  if (hwnd_ != nullptr) {
    HWND h = hwnd_;
    DestroyWindow(h);
    hwnd_ = nullptr;
  }
}

int Window::ClientWidth() const {
  RECT r{};
  if (hwnd_ != nullptr) GetClientRect(hwnd_, &r);
  return r.right - r.left;
}

int Window::ClientHeight() const {
  RECT r{};
  if (hwnd_ != nullptr) GetClientRect(hwnd_, &r);
  return r.bottom - r.top;
}

LRESULT Window::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK Window::Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<Window*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcA(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
    self->OnDestroyed();
    return DefWindowProcA(hwnd, message, wParam, lParam);
  }
  try {
    return self->WndProc(message, wParam, lParam);
  } catch (...) {
    Application.HandleCurrentException();
    return 0;
  }
}

}  // namespace lumivane
