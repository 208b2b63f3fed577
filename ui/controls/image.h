// An image control: shows a bitmap that it keeps, decoded, for every repaint. The bitmap is
// drawn at its own size from the top-left corner, or stretched over the whole control. With no
// bitmap the control shows its colour.
#pragma once

#include <functional>
#include <memory>

#include "ui/bitmap.h"
#include "ui/controls/control.h"

namespace lumivane {

class TMenu;

class TImage : public Window {
 public:
  bool Create(HWND parent, int left, int top, int width, int height);

  // Takes the bitmap; nullptr empties the control.
  void SetPicture(std::unique_ptr<TBitmap> bitmap);
  const TBitmap* Picture() const { return picture_.get(); }
  bool Stretch = false;
  COLORREF Color = RGB(0, 0, 0);
  // Opens on a right click (when the menu lets it).
  TMenu* PopupMenu = nullptr;

  // A press and a release of the left button on the control.
  std::function<void()> OnClick;
  std::function<void()> OnDblClick;

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Paint(HDC dc);
  std::unique_ptr<TBitmap> picture_;
  bool pressed_ = false;
};

}  // namespace lumivane
