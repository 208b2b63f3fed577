#include "cfg/fitting.h"

namespace lumivane {

FittedRect FitPicture(int width, int height, int viewWidth, int viewHeight) {
  if (width <= 0 || height <= 0 || viewWidth <= 0 || viewHeight <= 0) return {};
  FittedRect r;
  if (height > width) {
    r.height = viewHeight;
    r.width = static_cast<int>(width * (static_cast<double>(viewHeight) / height));
  } else {
    r.width = viewWidth;
    r.height = static_cast<int>(height * (static_cast<double>(viewWidth) / width));
  }
  r.left = static_cast<int>(viewWidth * 0.5 - r.width * 0.5);
  r.top = static_cast<int>(viewHeight * 0.5 - r.height * 0.5);
  return r;
}

}  // namespace lumivane
