// A drawing area inside a window: its bounds may reach beyond the window, and what is drawn on
// its canvas is clipped to them, with (0, 0) at its top-left corner.
#pragma once

#include <windows.h>

#include "ui/canvas.h"

namespace lumivane {

class TPaintBox {
 public:
  explicit TPaintBox(HDC parentDC) : canvas_(parentDC) {}
  void SetBounds(int left, int top, int width, int height);
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  TCanvas& Canvas() { return canvas_; }

 private:
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  TCanvas canvas_;
};

}  // namespace lumivane
