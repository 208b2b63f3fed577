#include "ui/form.h"

#include <windowsx.h>

#include "ui/application.h"
#include "ui/menu.h"
#include "ui/placement.h"

namespace lumivane {

namespace {

// Ends a paint whatever the handler does.
class PaintScope {
 public:
  explicit PaintScope(HWND hwnd) : hwnd_(hwnd) { BeginPaint(hwnd_, &ps_); }
  ~PaintScope() { EndPaint(hwnd_, &ps_); }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;

 private:
  HWND hwnd_;
  PAINTSTRUCT ps_{};
};

}  // namespace

TForm::~TForm() {
  Destroy();
  if (controlFont_ != nullptr) DeleteObject(controlFont_);
}

bool TForm::CreateDialogForm(HWND owner, const char* className, const std::string& caption,
                             int clientWidth, int clientHeight) {
  Color = GetSysColor(COLOR_BTNFACE);
  DialogKeys = true;
  SetControlFont(DialogFont());
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_CLIPCHILDREN;
  RECT frame{0, 0, Scaled(clientWidth), Scaled(clientHeight)};
  AdjustWindowRectEx(&frame, style, FALSE, WS_EX_DLGMODALFRAME);
  WindowArgs args;
  args.className = className;
  args.caption = caption;
  args.style = style;
  args.exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
  args.parent = owner;
  args.width = frame.right - frame.left;
  args.height = frame.bottom - frame.top;
  const POINT at = CentredOnWorkArea(args.width, args.height);
  args.left = at.x;
  args.top = at.y;
  return CreateForm(args);
}

bool TForm::CreateForm(const WindowArgs& args) {
  destroying_ = false;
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

void TForm::RequestClose() {
  if (Handle() != nullptr) SendMessageW(Handle(), WM_CLOSE, 0, 0);
}

void TForm::SetControlFont(const TFont& font) {
  if (controlFont_ != nullptr) DeleteObject(controlFont_);
  HDC screen = GetDC(nullptr);
  controlFont_ = font.CreateHandle(GetDeviceCaps(screen, LOGPIXELSY));
  ReleaseDC(nullptr, screen);
}

int TForm::Scaled(int pixels) {
  static const int dpi = [] {
    HDC screen = GetDC(nullptr);
    const int value = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return value > 0 ? value : 96;
  }();
  return MulDiv(pixels, dpi, 96);
}

int TForm::ShowModal() {
  if (Handle() == nullptr) return mrCancel;
  HWND owner = GetWindow(Handle(), GW_OWNER);
  const bool disable = owner != nullptr && IsWindowEnabled(owner);
  if (disable) EnableWindow(owner, FALSE);
  ModalResult = mrNone;
  modal_ = true;
  Show();
  SetForegroundWindow(Handle());
  SetActiveWindow(Handle());
  // The loop ends by the result or by the window's going, not by its visibility: Windows hides
  // the owned windows of a minimised owner, and shows them again when it is restored.
  while (ModalResult == mrNone && Handle() != nullptr) {
    MSG msg;
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0 || got == -1) {
      PostQuitMessage(0);  // the outer loop ends too
      if (ModalResult == mrNone) ModalResult = mrCancel;
      break;
    }
    Application.Dispatch(msg);
  }
  if (ModalResult == mrNone) ModalResult = mrCancel;
  modal_ = false;
  // The owner takes its place again before this window goes, so that activation returns to it
  // rather than to another application.
  if (disable) EnableWindow(owner, TRUE);
  if (owner != nullptr) SetActiveWindow(owner);
  Hide();
  return ModalResult;
}

LRESULT TForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PaintScope paint(Handle());
      if (OnPaint) OnPaint();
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
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE && OnActivate) OnActivate();
      break;
    case WM_SHOWWINDOW:
      if (wParam != FALSE && OnShow) OnShow();
      break;
    case WM_CLOSE: {
      bool canClose = true;
      if (OnClose) OnClose(canClose);
      if (!canClose) return 0;
      if (modal_) {
        ModalResult = mrCancel;
      } else if (Application.MainForm == this) {
        Destroy();
      } else if (HideOnClose) {
        Hide();
      } else {
        Destroy();
      }
      return 0;
    }
    case WM_DESTROY:
      destroying_ = true;
      if (OnDestroy) OnDestroy();
      if (Application.MainForm == this) Application.Terminate();
      break;
    case WM_COMMAND:
      if (lParam == 0 && HIWORD(wParam) == 0 && TMenuItem::Dispatch(LOWORD(wParam))) return 0;
      if (LOWORD(wParam) == IDOK && (lParam == 0 || HIWORD(wParam) == BN_CLICKED)) {
        if (OnDefaultKey) OnDefaultKey();
        return 0;
      }
      if (LOWORD(wParam) == IDCANCEL && (lParam == 0 || HIWORD(wParam) == BN_CLICKED)) {
        if (OnCancelKey) OnCancelKey();
        return 0;
      }
      break;
    case WM_KEYDOWN:
      if (OnKeyDown) OnKeyDown(static_cast<WORD>(wParam));
      break;
    case WM_NEXTDLGCTL: {
      // What the dialog keys ask of a form as of a dialog box: a label's letter (Alt+C) sends
      // the focus to the label, then on to the control after it; a field so reached is
      // selected whole, as in a dialog box.
      const HWND target = LOWORD(lParam) != 0 ? reinterpret_cast<HWND>(wParam)
                                              : GetNextDlgTabItem(Handle(), GetFocus(), wParam != 0);
      if (target == nullptr || !IsChild(Handle(), target)) return 0;
      ::SetFocus(target);
      if ((SendMessageW(target, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0) SendMessageW(target, EM_SETSEL, 0, -1);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      if (OnMouseDown) {
        const TMouseButton button = message == WM_LBUTTONDOWN   ? TMouseButton::Left
                                    : message == WM_RBUTTONDOWN ? TMouseButton::Right
                                                                : TMouseButton::Middle;
        OnMouseDown(button, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      }
      break;
    case WM_LBUTTONDBLCLK:
      if (OnDblClick) OnDblClick();
      break;
    default:
      break;
  }
  return Window::WndProc(message, wParam, lParam);
}

void TForm::OnDestroyed() {
  if (Application.MainForm == this) Application.MainForm = nullptr;
}

}  // namespace lumivane
