// What a window shows in a rectangle of its client area, read back from its device context as
// 32-bit pixels: for comparing two drawings of the same thing.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace lumivane {

std::vector<std::uint32_t> WindowPixels(HWND window, const RECT& area);

}  // namespace lumivane
