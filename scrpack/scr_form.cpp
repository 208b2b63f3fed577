#include "scrpack/scr_form.h"

#include <cstdlib>

#include "scrpack/scr_settings.h"

namespace lumivane {

namespace {
thread_local ScrPlacement g_next;
}

bool ScrSwallowsSysCommand(WPARAM command) { return (command & 0xFFF0) == SC_SCREENSAVE; }

void SetNextScrPlacement(const ScrPlacement& placement) { g_next = placement; }

TScrForm::TScrForm() : placement_(g_next) {
  g_next = ScrPlacement{};
  GetCursorPos(&start_);
  WindowArgs args;
  args.caption = "SaverForm";
  switch (placement_.kind) {
    case ScrPlacement::FullScreen:
      args.style = WS_POPUP;
      args.exStyle = WS_EX_TOPMOST;
      args.left = placement_.area.left;
      args.top = placement_.area.top;
      args.width = ScreenWidth();
      args.height = ScreenHeight();
      if (IsSecondary()) args.exStyle |= WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
      break;
    case ScrPlacement::Hosted: {
      RECT r{};
      GetClientRect(placement_.host, &r);
      args.style = WS_CHILD;
      args.parent = placement_.host;
      args.left = 0;
      args.top = 0;
      args.width = r.right;
      args.height = r.bottom;
      break;
    }
    case ScrPlacement::Normal:
      args.style = WS_POPUP;
      args.left = 0;
      args.top = 0;
      args.width = 640;
      args.height = 480;
      break;
  }
  CreateForm(args);
}

TScrForm::~TScrForm() { Destroy(); }

int TScrForm::ScreenWidth() const {
  return IsSecondary() ? placement_.area.right - placement_.area.left : GetSystemMetrics(SM_CXSCREEN);
}

int TScrForm::ScreenHeight() const {
  return IsSecondary() ? placement_.area.bottom - placement_.area.top : GetSystemMetrics(SM_CYSCREEN);
}

bool TScrForm::MovedBeyondThreshold() const {
  POINT now;
  GetCursorPos(&now);
  const int threshold = settings_ != nullptr ? settings_->Options.MouseThreshold : TScrGeneralOptions{}.MouseThreshold;
  return std::abs(now.x - start_.x) > threshold || std::abs(now.y - start_.y) > threshold;
}

bool TScrForm::WindowShown() const {
  return Handle() != nullptr && (GetWindowLongPtrW(Handle(), GWL_STYLE) & WS_VISIBLE) != 0;
}

bool TScrForm::HostEnding() const {
  if (Handle() == nullptr) return false;
  for (HWND up = GetAncestor(Handle(), GA_PARENT); up != nullptr && up != GetDesktopWindow();
       up = GetAncestor(up, GA_PARENT)) {
    const auto* form = dynamic_cast<const TForm*>(FromHandle(up));
    if (form != nullptr && form->Ending()) return true;
  }
  return false;
}

bool TScrForm::ClosesOn(UINT message) const {
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
      return true;
    case WM_MOUSEMOVE:
      return MovedBeyondThreshold();
    default:
      return false;
  }
}

LRESULT TScrForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (IsFullScreen()) {
    if (ClosesOn(message)) {
      Close();
      return 0;
    }
    switch (message) {
      case WM_SETCURSOR:
        SetCursor(nullptr);
        return TRUE;
      case WM_MOUSEMOVE:
        return 0;
      case WM_ACTIVATEAPP:
        // The primary window ends the run when another program takes over; a secondary one is
        // never active, and goes with the primary one.
        if (wParam == FALSE && !IsSecondary()) Close();
        return 0;
      case WM_MOUSEACTIVATE:
        if (IsSecondary()) return MA_NOACTIVATE;  // the primary window keeps the keyboard
        break;
      case WM_SYSCOMMAND:
        if (ScrSwallowsSysCommand(wParam)) return 0;
        break;
      case WM_CLOSE:
        Close();
        return 0;
      default:
        break;
    }
  }
  if (message == WM_DISPLAYCHANGE && OnDisplayChange) OnDisplayChange();
  return TForm::WndProc(message, wParam, lParam);
}

void TScrForm::OnDestroyed() {
  TForm::OnDestroyed();
  if (OnEnded) OnEnded();
}

}  // namespace lumivane
