// Where a picture goes in a view when it is drawn fitted: scaled by its orientation alone to the
// view's width (landscape and square) or height (portrait), centred; what overflows the view is
// cut off.
#pragma once

namespace lumivane {

struct FittedRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const FittedRect&) const = default;
};

// The scaled size and its top-left corner in a view of viewWidth x viewHeight; empty for a
// picture or view without area.
FittedRect FitPicture(int width, int height, int viewWidth, int viewHeight);

}  // namespace lumivane
