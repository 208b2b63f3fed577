#include "saver/picture_layout.h"

#include <algorithm>
#include <cmath>

namespace lumivane {

namespace {
constexpr double kExtremeShape = 0.15;
constexpr double kStretchPanRatio = 1.35;
constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 480;

int Truncate(double v) { return static_cast<int>(v); }
}  // namespace

PictureLayout LayoutPicture(int w, int h, int cw, int ch, double scaleX, double scaleY, bool panMarked,
                            bool stretch) {
  PictureLayout layout;
  if (w < kMinPictureSide || h < kMinPictureSide) return layout;
  const bool landscape = w >= h;
  const bool extreme = h * kExtremeShape > w || w * kExtremeShape > h;

  if (stretch && !extreme) {
    const bool pans = landscape ? panMarked && w > h * kStretchPanRatio : panMarked;
    layout.panMarked = pans;
    if (pans) {
      layout.kind = landscape ? LayoutKind::PanHorizontal : LayoutKind::PanVertical;
      layout.fit = true;
      layout.box = Box{0, 0, cw, ch};
      return layout;
    }
    const double sx = static_cast<double>(cw) / w;
    const double sy = static_cast<double>(ch) / h;
    const double s = sx <= sy ? sx : sy;
    const int width = static_cast<int>(std::floor(w * s + 0.5));
    const int height = static_cast<int>(std::floor(h * s + 0.5));
    layout.kind = LayoutKind::Draw;
    layout.box = Box{(cw - width) / 2, (ch - height) / 2, width, height};
    return layout;
  }

  const bool pans = panMarked && (h > kFrameHeight || w > kFrameWidth);
  layout.panMarked = pans;
  int width;
  int height;
  if (landscape) {
    width = Truncate((pans ? kFrameWidth : w) / scaleX);
    height = Truncate(h / scaleY);
  } else {
    width = Truncate(w / scaleX);
    height = Truncate((pans ? kFrameHeight : h) / scaleY);
  }
  layout.box = Box{(cw - width) / 2, (ch - height) / 2, width, height};
  layout.kind = !pans ? LayoutKind::Draw : landscape ? LayoutKind::PanHorizontal : LayoutKind::PanVertical;
  return layout;
}

Size PanBitmapSize(LayoutKind pan, bool fit, int w, int h, int cw, int ch, double scaleX, double scaleY) {
  if (pan == LayoutKind::PanHorizontal) {
    if (fit) return Size{Truncate(w * (static_cast<double>(ch) / h)), ch};
    return Size{Truncate(w / scaleX), Truncate(h / scaleY)};
  }
  if (fit) return Size{cw, Truncate(h * (static_cast<double>(cw) / w))};
  return Size{Truncate(w / scaleX), Truncate(h / scaleY)};
}

int PanStepDelay(int panSpeed, double scale) {
  const double v = panSpeed / scale;
  const int limited = v <= 0 ? 0 : v >= 100 ? 100 : Truncate(v);
  return 100 - limited;
}

int PanStepCount(LayoutKind pan, Size bitmap, const Box& box) {
  if (pan == LayoutKind::PanHorizontal) return std::max(0, bitmap.width - box.width);
  const int d = bitmap.height - box.height;
  return d < 0 ? 0 : d + 1;
}

Offset PanOpening(LayoutKind pan, Size bitmap, const Box& box) {
  if (pan == LayoutKind::PanHorizontal) return Offset{0, 0};
  return Offset{0, box.height - bitmap.height};
}

Box VisiblePart(const Box& box, int cw, int ch) {
  const int left = std::clamp(-box.left, 0, std::max(0, box.width));
  const int top = std::clamp(-box.top, 0, std::max(0, box.height));
  const int right = std::clamp(cw - box.left, left, std::max(left, box.width));
  const int bottom = std::clamp(ch - box.top, top, std::max(top, box.height));
  return Box{left, top, right - left, bottom - top};
}

Box PanVisiblePart(LayoutKind pan, Size bitmap, const Box& box, int cw, int ch) {
  if (pan == LayoutKind::PanHorizontal) {
    // The bitmap's top edge stays on the box's top edge.
    const int first = std::clamp(-box.top, 0, bitmap.height);
    const int last = std::clamp(ch - box.top, first, bitmap.height);
    return Box{0, first, bitmap.width, last - first};
  }
  const int first = std::clamp(-box.left, 0, bitmap.width);
  const int last = std::clamp(cw - box.left, first, bitmap.width);
  return Box{first, 0, last - first, bitmap.height};
}

Offset PanStep(LayoutKind pan, Size bitmap, const Box& box, int step) {
  if (pan == LayoutKind::PanHorizontal) return Offset{-step, 0};
  const int d = bitmap.height - box.height;
  return Offset{0, -(d - (step - 1))};
}

}  // namespace lumivane
