#include "picture/orientation.h"

namespace lumivane {

StoredWalk UprightRowWalk(int orientation, int storedWidth, int storedHeight, int uprightY) {
  const int right = storedWidth - 1;
  const int bottom = storedHeight - 1;
  switch (orientation) {
    case 2:
      return {right, uprightY, -1, 0};
    case 3:
      return {right, bottom - uprightY, -1, 0};
    case 4:
      return {0, bottom - uprightY, 1, 0};
    // The sides swap: an upright row is a stored column.
    case 5:
      return {uprightY, 0, 0, 1};
    case 6:
      return {uprightY, bottom, 0, -1};
    case 7:
      return {right - uprightY, bottom, 0, -1};
    case 8:
      return {right - uprightY, 0, 0, 1};
    default:
      return {0, uprightY, 1, 0};
  }
}

}  // namespace lumivane
