#include "ui/controls/image.h"

#include <windowsx.h>

#include "ui/menu.h"

namespace lumivane {

bool TImage::Create(HWND parent, int left, int top, int width, int height) {
  return Window::Create(ChildWindowArgs(parent, "LumivaneImage", left, top, width, height));
}

void TImage::SetPicture(std::unique_ptr<TBitmap> bitmap) {
  picture_ = std::move(bitmap);
  if (Handle() != nullptr) {
    InvalidateRect(Handle(), nullptr, FALSE);
    // Whatever lies over the image (a transparent link area) is drawn again on top of it.
    for (HWND sibling = GetWindow(Handle(), GW_HWNDFIRST); sibling != nullptr;
         sibling = GetWindow(sibling, GW_HWNDNEXT)) {
      if (sibling != Handle() && IsWindowVisible(sibling)) InvalidateRect(sibling, nullptr, TRUE);
    }
  }
}

void TImage::Paint(HDC dc) {
  RECT r;
  GetClientRect(Handle(), &r);
  if (picture_ == nullptr || picture_->Empty()) {
    FillSolid(dc, r, Color);
    return;
  }
  if (Stretch && (picture_->Width() != r.right || picture_->Height() != r.bottom)) {
    SetStretchBltMode(dc, HALFTONE);
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchBlt(dc, 0, 0, r.right, r.bottom, picture_->DC(), 0, 0, picture_->Width(), picture_->Height(), SRCCOPY);
    return;
  }
  BitBlt(dc, 0, 0, picture_->Width(), picture_->Height(), picture_->DC(), 0, 0, SRCCOPY);
  // Outside the bitmap the control shows its colour.
  const RECT right{picture_->Width(), 0, r.right, r.bottom};
  const RECT below{0, picture_->Height(), picture_->Width(), r.bottom};
  if (right.left < right.right) FillSolid(dc, right, Color);
  if (below.top < below.bottom) FillSolid(dc, below, Color);
}

LRESULT TImage::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(Handle(), &ps);
      try {
        Paint(dc);
      } catch (...) {
        EndPaint(Handle(), &ps);
        throw;
      }
      EndPaint(Handle(), &ps);
      return 0;
    }
    case WM_LBUTTONDOWN:
      // The control holds the mouse until the release, wherever the pointer goes meanwhile.
      pressed_ = true;
      SetCapture(Handle());
      return 0;
    case WM_LBUTTONUP: {
      const bool wasPressed = pressed_;
      pressed_ = false;
      if (GetCapture() == Handle()) ReleaseCapture();
      RECT r;
      GetClientRect(Handle(), &r);
      const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      // A release whose press went elsewhere (the second click of a double-click that opened
      // this window) is no click.
      if (wasPressed && PtInRect(&r, at) && OnClick) OnClick();
      return 0;
    }
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(lParam) != Handle()) pressed_ = false;
      break;
    case WM_LBUTTONDBLCLK:
      // The second press of a double-click makes a double-click, not a second click.
      pressed_ = false;
      if (OnDblClick) OnDblClick();
      return 0;
    case WM_CONTEXTMENU:
      if (PopupMenu != nullptr) {
        int x = GET_X_LPARAM(lParam);
        int y = GET_Y_LPARAM(lParam);
        if (x == -1 && y == -1) {  // from the keyboard: at the control's corner
          RECT r;
          GetWindowRect(Handle(), &r);
          x = r.left;
          y = r.top;
        }
        PopupMenu->PopupAt(Handle(), x, y);
      }
      return 0;
    default:
      break;
  }
  return Window::WndProc(message, wParam, lParam);
}

}  // namespace lumivane
