// A panel: a plain area of one colour, with a lowered bevel, that holds other controls.
#pragma once

#include "ui/controls/control.h"

namespace lumivane {

class TPanel : public Window {
 public:
  // Position in the parent's client pixels as designed at 96 dpi; the bevel is part of the size.
  bool Create(HWND parent, int left, int top, int width, int height, COLORREF color, bool lowered);
  COLORREF Color = RGB(0, 0, 0);

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace lumivane
