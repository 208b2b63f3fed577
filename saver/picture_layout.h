// Where the saver puts a picture: stretched to fit, at its natural size, or panned, and the
// geometry of each. Pure arithmetic; the window draws what it says.
//   Stretch mode (stretching on and no side under 0.15 of the other): a pan-marked portrait
//   picture pans vertically, a pan-marked landscape picture wider than 1.35 times its height
//   pans horizontally, both scaled to the window; everything else is fitted and centred.
//   Natural size: a pan-marked picture bigger than 640 x 480 pans in a 640 (or 480) frame;
//   the box is the picture's size divided by the scale, centred, and may reach beyond the window.
#pragma once

namespace lumivane {

struct Box {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Box&) const = default;
};

enum class LayoutKind { Nothing, Draw, PanHorizontal, PanVertical };

struct PictureLayout {
  LayoutKind kind = LayoutKind::Nothing;
  bool fit = false;  // the pan scales the picture to the window (stretch mode)
  Box box;           // the paint box
  bool panMarked = false;
  bool operator==(const PictureLayout&) const = default;
};

inline constexpr int kMinPictureSide = 30;

PictureLayout LayoutPicture(int pictureWidth, int pictureHeight, int clientWidth, int clientHeight, double scaleX,
                            double scaleY, bool panMarked, bool stretch);

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

// The off-screen bitmap a pan moves through the box.
Size PanBitmapSize(LayoutKind pan, bool fit, int pictureWidth, int pictureHeight, int clientWidth, int clientHeight,
                   double scaleX, double scaleY);

// Milliseconds to sleep before each one-pixel step: 100 - (PanSpeed / scale), the quotient held
// within 0..100.
int PanStepDelay(int panSpeed, double scale);

// The still phases around a pan's steps: the opening frame stays for 100 pauses of 50 ms (5 s),
// the last one for 100 pauses of 25 ms (2.5 s). The window's messages are handled after each pause.
struct StillPhase {
  int pauses;
  unsigned pauseMilliseconds;
};
inline constexpr StillPhase kPanOpeningStill{100, 50};
inline constexpr StillPhase kPanClosingStill{100, 25};

// Offsets of the bitmap in the box, one per step. Horizontal: (-1, 0) .. (-D, 0), D = bitmap
// width - box width. Vertical: (0, -D) .. (0, 0), D = bitmap height - box height, the first step
// repeating the opening position.
int PanStepCount(LayoutKind pan, Size bitmap, const Box& box);
// The bitmap's position at the opening still phase and after step n (1-based).
struct Offset {
  int x = 0;
  int y = 0;
  bool operator==(const Offset&) const = default;
};
Offset PanOpening(LayoutKind pan, Size bitmap, const Box& box);

// The part of a box that the window shows, in the box's own coordinates: a picture at its natural
// size may be far bigger than the window, and only this part of it is ever decoded and kept.
// Empty (width or height 0) when the box lies wholly outside the window.
Box VisiblePart(const Box& box, int clientWidth, int clientHeight);

// The part of a pan's bitmap that can ever be seen in the window: a horizontal pan moves across,
// so only the rows that the window shows matter; a vertical pan, only the columns. (A box at
// natural size may reach far beyond the window.)
Box PanVisiblePart(LayoutKind pan, Size bitmap, const Box& box, int clientWidth, int clientHeight);
Offset PanStep(LayoutKind pan, Size bitmap, const Box& box, int step);

}  // namespace lumivane
