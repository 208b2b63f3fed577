// Pictures from the program's own resources: icons at a chosen size, bitmaps as device-
// independent sections (their alpha kept).
#pragma once

#include <windows.h>

namespace lumivane {

// The icon at that size (the best of the icon's images for it), or nullptr. The caller destroys it.
HICON LoadIconResource(const char* name, int size);
// The bitmap, or nullptr. The caller deletes it.
HBITMAP LoadBitmapResource(const char* name);

}  // namespace lumivane
