#include "fit_layout.h"

namespace lumivane {

RECT FittedRect(int pictureWidth, int pictureHeight, int windowWidth, int windowHeight) {
  if (pictureWidth <= 0 || pictureHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return RECT{0, 0, 0, 0};
  long long width = windowWidth;
  long long height = static_cast<long long>(pictureHeight) * windowWidth / pictureWidth;
  if (height > windowHeight) {
    height = windowHeight;
    width = static_cast<long long>(pictureWidth) * windowHeight / pictureHeight;
  }
  const long long left = (windowWidth - width) / 2;
  const long long top = (windowHeight - height) / 2;
  return RECT{static_cast<LONG>(left), static_cast<LONG>(top), static_cast<LONG>(left + width),
              static_cast<LONG>(top + height)};
}

}  // namespace lumivane
