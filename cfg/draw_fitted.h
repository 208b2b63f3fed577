// Drawing a picture file into an image control: fitted (scaled by its orientation to the view's
// width or height, centred on black, the overflow cut off) or stretched over the whole view. The
// picture is decoded once, at the size it is drawn at, and kept by the view for its repaints.
#pragma once

#include <string>

#include "ui/controls/image.h"

namespace lumivane {

// Draws the picture fitted into a new black bitmap of the view's size. When the file cannot be
// loaded or decoded the view is emptied; false then.
bool DrawFitted(TImage& view, const std::string& path);

// Draws the picture stretched over the whole view. When the file cannot be loaded or decoded the
// view keeps what it showed; false then.
bool DrawStretched(TImage& view, const std::string& path);

}  // namespace lumivane
