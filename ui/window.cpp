#include "ui/window.h"

#include <commctrl.h>

#include <mutex>
#include <set>

#include "base/wide_text_win32.h"
#include "ui/application.h"
#include "ui/resources.h"

namespace lumivane {

namespace {

const wchar_t* const kObjectProp = L"Lumivane.Window";

void RegisterClassOnce(const WindowArgs& args, WNDPROC proc) {
  // Windows may be made on several threads (a saver on every monitor).
  static std::mutex lock;
  const std::lock_guard<std::mutex> guard(lock);
  static std::set<std::string> registered;
  if (registered.count(args.className) != 0) return;
  const std::wstring className = WideFromUtf8(args.className);
  WNDCLASSW wc{};
  wc.style = args.classStyle;
  wc.lpfnWndProc = proc;
  // The object, where Dispatch finds it for every message without asking the system for a
  // property (a call into the window server under Wine, for each message).
  wc.cbWndExtra = sizeof(Window*);
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, WideResourceName(args.cursor).get());
  wc.hbrBackground = args.background;
  wc.hIcon = args.icon;
  wc.lpszClassName = className.c_str();
  RegisterClassW(&wc);
  registered.insert(args.className);
}

}  // namespace

Window::~Window() { Destroy(); }

bool Window::Create(const WindowArgs& args) {
  RegisterClassOnce(args, &Window::Dispatch);
  // The object travels with the creation and is taken at WM_NCCREATE.
  const HWND hwnd = CreateWindowExW(args.exStyle, WideFromUtf8(args.className).c_str(),
                                    WideFromUtf8(args.caption).c_str(), args.style, args.left, args.top, args.width,
                                    args.height, args.parent, args.menu, GetModuleHandleW(nullptr), this);
  return hwnd != nullptr && hwnd == hwnd_;
}

bool Window::CreateStandard(const WindowArgs& args) {
  const HWND hwnd = CreateWindowExW(args.exStyle, WideFromUtf8(args.className).c_str(),
                                    WideFromUtf8(args.caption).c_str(), args.style, args.left, args.top, args.width,
                                    args.height, args.parent, args.menu, GetModuleHandleW(nullptr), nullptr);
  if (hwnd == nullptr) return false;
  Attach(hwnd);
  subclassed_ = SetWindowSubclass(hwnd, &Window::SubclassProc, 1, reinterpret_cast<DWORD_PTR>(this)) != FALSE;
  return true;
}

void Window::Attach(HWND hwnd) {
  hwnd_ = hwnd;
  SetPropW(hwnd, kObjectProp, this);
}

void Window::AlsoAnswerFor(HWND other) {
  if (other != nullptr) SetPropW(other, kObjectProp, this);
}

void Window::Detach() {
  if (hwnd_ == nullptr) return;
  if (ownClass_) SetWindowLongPtrW(hwnd_, 0, 0);
  ownClass_ = false;
  RemovePropW(hwnd_, kObjectProp);
  if (subclassed_) RemoveWindowSubclass(hwnd_, &Window::SubclassProc, 1);
  subclassed_ = false;
  hwnd_ = nullptr;
}

void Window::Destroy() {
  if (hwnd_ != nullptr) DestroyWindow(hwnd_);  // WM_NCDESTROY detaches
  hwnd_ = nullptr;
}

Window* Window::FromHandle(HWND hwnd) {
  if (hwnd == nullptr) return nullptr;
  // Any process can read a window's properties: another process's window may carry the same
  // property, holding an address in that process. Only a window of this process has an object here.
  DWORD process = 0;
  if (GetWindowThreadProcessId(hwnd, &process) == 0 || process != GetCurrentProcessId()) return nullptr;
  return static_cast<Window*>(GetPropW(hwnd, kObjectProp));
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

void Window::SetBounds(int left, int top, int width, int height) {
  if (hwnd_ != nullptr) MoveWindow(hwnd_, left, top, width, height, TRUE);
}

bool Window::Enabled() const { return hwnd_ != nullptr && IsWindowEnabled(hwnd_); }

void Window::SetEnabled(bool enabled) {
  if (hwnd_ != nullptr) EnableWindow(hwnd_, enabled ? TRUE : FALSE);
}

bool Window::Visible() const {
  return hwnd_ != nullptr && (GetWindowLongPtrW(hwnd_, GWL_STYLE) & WS_VISIBLE) != 0;
}

void Window::SetVisible(bool visible) {
  if (hwnd_ != nullptr) ShowWindow(hwnd_, visible ? SW_SHOW : SW_HIDE);
}

std::string Window::Text() const {
  if (hwnd_ == nullptr) return {};
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd_)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd_, text.data(), static_cast<int>(text.size()))));
  return Utf8FromWide(text);
}

void Window::SetText(const std::string& text) {
  if (hwnd_ != nullptr) SetWindowTextW(hwnd_, WideFromUtf8(text).c_str());
}

void Window::Invalidate() {
  if (hwnd_ != nullptr) InvalidateRect(hwnd_, nullptr, TRUE);
}

bool Window::SetFocus() {
  if (hwnd_ == nullptr || !IsWindowVisible(hwnd_) || !IsWindowEnabled(hwnd_)) return false;
  ::SetFocus(hwnd_);
  return GetFocus() == hwnd_;
}

LRESULT Window::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (subclassed_) return DefSubclassProc(hwnd_, message, wParam, lParam);
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT Window::WndProc(UINT message, WPARAM wParam, LPARAM lParam) { return DefaultProc(message, wParam, lParam); }

bool Window::OnReflected(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

bool Window::Reflect(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  HWND child = nullptr;
  switch (message) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      child = reinterpret_cast<HWND>(lParam);
      break;
    case WM_NOTIFY:
      child = reinterpret_cast<const NMHDR*>(lParam)->hwndFrom;
      break;
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (item->CtlType != ODT_MENU) child = item->hwndItem;
      break;
    }
    case WM_MEASUREITEM: {
      const auto* item = reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam);
      if (item->CtlType != ODT_MENU) child = GetDlgItem(parent, static_cast<int>(item->CtlID));
      break;
    }
    default:
      return false;
  }
  if (child == nullptr || child == parent) return false;
  Window* owner = FromHandle(child);
  return owner != nullptr && owner->OnReflected(message, wParam, lParam, result);
}

LRESULT Window::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND hwnd = hwnd_;
  if (message == WM_NCDESTROY) {
    const LRESULT result = DefaultProc(message, wParam, lParam);
    Detach();
    OnDestroyed();
    return result;
  }
  try {
    LRESULT result = 0;
    if (Reflect(hwnd, message, wParam, lParam, result)) return result;
    return WndProc(message, wParam, lParam);
  } catch (...) {
    Application.HandleCurrentException();
    return 0;
  }
}

LRESULT CALLBACK Window::Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Only windows of our own classes come here: their extra bytes hold the object.
  auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, 0));
  if (self == nullptr && message == WM_NCCREATE) {
    self = static_cast<Window*>(reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
    if (self != nullptr) {
      self->Attach(hwnd);
      SetWindowLongPtrW(hwnd, 0, reinterpret_cast<LONG_PTR>(self));
      self->ownClass_ = true;
    }
  }
  if (self == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  return self->HandleMessage(message, wParam, lParam);
}

LRESULT CALLBACK Window::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR self) {
  auto* window = reinterpret_cast<Window*>(self);
  if (window == nullptr || window->hwnd_ != hwnd) return DefSubclassProc(hwnd, message, wParam, lParam);
  return window->HandleMessage(message, wParam, lParam);
}

}  // namespace lumivane
