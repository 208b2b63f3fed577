// The EXIF orientation of a picture: how its stored pixels are turned or mirrored from the
// picture as it is meant to be seen. 1 is upright; 2 mirrored left to right; 3 turned half
// round; 4 mirrored top to bottom; 5 mirrored across the diagonal from the top left (transposed);
// 6 needs a quarter turn clockwise to stand upright; 7 mirrored across the other diagonal
// (transversed); 8 needs a quarter turn counter-clockwise. The arithmetic of standing a
// picture upright, in pixels.
#pragma once

namespace lumivane {

inline constexpr int kUpright = 1;

// 1 to 8; anything else is no orientation, and a picture that gives it stays as it is stored.
constexpr bool IsOrientation(int value) { return value >= 1 && value <= 8; }

// Whether standing the picture upright swaps its width and height (5 to 8).
constexpr bool SwapsSides(int orientation) { return orientation >= 5 && orientation <= 8; }

// Where the pixels of one upright row lie in the stored picture: the stored pixel (x, y) of its
// first pixel, and the step (dx, dy) from each of its pixels to the next.
struct StoredWalk {
  int x;
  int y;
  int dx;
  int dy;
  bool operator==(const StoredWalk&) const = default;
};

// Row uprightY of the upright picture, for a stored picture of storedWidth x storedHeight. An
// orientation outside 1 to 8 walks the stored row itself.
StoredWalk UprightRowWalk(int orientation, int storedWidth, int storedHeight, int uprightY);

}  // namespace lumivane
