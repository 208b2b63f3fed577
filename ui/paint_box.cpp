#include "ui/paint_box.h"

namespace lumivane {

void TPaintBox::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  canvas_.SetPlacement(left, top, width, height);
}

}  // namespace lumivane
