// JPEG pictures made by a test, for cases that no stored fixture shows.
#pragma once

#include <string>

namespace lumivane {

// A grey picture of squares (square pixels wide) alternating between 50 and 200, encoded by libjpeg.
void WriteCheckerJpeg(const std::string& path, int width, int height, int square);
// The grey value that WriteCheckerJpeg puts at (x, y).
int CheckerValue(int x, int y, int square);

// A picture whose header reads well (width x height, two components) but that no decoder turns
// into colour: two components of no known colour space.
void WriteUndecodableJpeg(const std::string& path, int width, int height);

}  // namespace lumivane
