// A picture scaled to fit a window, keeping its shape, centred.
#pragma once

#include <windows.h>

namespace lumivane {

RECT FittedRect(int pictureWidth, int pictureHeight, int windowWidth, int windowHeight);

}  // namespace lumivane
