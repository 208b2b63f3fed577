#include "image.h"

#include <windowsx.h>

#include "form.h"
#include "menu.h"

namespace lumivane {

bool TImage::Create(HWND parent, int left, int top, int width, int height) {
  WindowArgs args;
  args.className = "LumivaneImage";
  args.classStyle = CS_DBLCLKS;
  args.style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  args.left = TForm::Scaled(left);
  args.top = TForm::Scaled(top);
  args.width = TForm::Scaled(width);
  args.height = TForm::Scaled(height);
  args.parent = parent;
  args.menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(NextControlId()));
  return Window::Create(args);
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
    HBRUSH brush = CreateSolidBrush(Color);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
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
  HBRUSH brush = CreateSolidBrush(Color);
  RECT right{picture_->Width(), 0, r.right, r.bottom};
  RECT below{0, picture_->Height(), picture_->Width(), r.bottom};
  if (right.left < right.right) FillRect(dc, &right, brush);
  if (below.top < below.bottom) FillRect(dc, &below, brush);
  DeleteObject(brush);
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
    case WM_LBUTTONUP:
      if (OnClick) OnClick();
      return 0;
    case WM_LBUTTONDBLCLK:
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
      return Window::WndProc(message, wParam, lParam);
  }
}

}  // namespace lumivane
