#include "cfg/draw_fitted.h"

#include <algorithm>
#include <memory>

#include "cfg/fitting.h"
#include "ui/picture.h"

namespace lumivane {

bool DrawFitted(TImage& view, const std::string& path) {
  try {
    const int vw = view.ClientWidth();
    const int vh = view.ClientHeight();
    TPicture picture;
    picture.LoadFromFile(path);
    const FittedRect r = FitPicture(picture.Width(), picture.Height(), vw, vh);
    auto drawn = std::make_unique<TBitmap>();
    if (!drawn->SetSize(vw, vh)) throw std::bad_alloc();  // a new section is black
    // Only the part of the scaled picture that the view shows is decoded.
    const int left = std::max(0, -r.left);
    const int top = std::max(0, -r.top);
    const int right = std::min(r.width, vw - r.left);
    const int bottom = std::min(r.height, vh - r.top);
    if (right > left && bottom > top) {
      TBitmap part;
      picture.DrawPartInto(part, r.width, r.height, left, top, right - left, bottom - top);
      BitBlt(drawn->DC(), r.left + left, r.top + top, right - left, bottom - top, part.DC(), 0, 0, SRCCOPY);
    }
    view.SetPicture(std::move(drawn));
    return true;
  } catch (...) {
    view.SetPicture(nullptr);
    return false;
  }
}

bool DrawStretched(TImage& view, const std::string& path) {
  try {
    TPicture picture;
    picture.LoadFromFile(path);
    auto drawn = std::make_unique<TBitmap>();
    picture.DrawInto(*drawn, view.ClientWidth(), view.ClientHeight());
    view.SetPicture(std::move(drawn));
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace lumivane
