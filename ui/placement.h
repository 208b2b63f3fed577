// Where a dialog goes: centred over its owner's window, or over the work area of the screen when
// it has none, and kept inside that work area.
#pragma once

#include <windows.h>

namespace lumivane {

// The top-left corner of a window of the given size centred over `over`, moved as little as it
// takes to lie inside `work` (its top-left corner inside when it is bigger than `work`).
POINT CentredPlace(const RECT& over, const RECT& work, int width, int height);

// The top-left corner of a window of the given size centred on the work area of the primary
// screen, and kept inside it.
POINT CentredOnWorkArea(int width, int height);

// Moves the top-level window to the centre of its owner (a shown, not minimised one), or else to
// the centre of the work area of the screen nearest to it.
void CentreOverOwner(HWND window, HWND owner);

}  // namespace lumivane
