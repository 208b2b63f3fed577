// Drawing on a device context: filling, bitmaps at their own size, text in a font; pictures are
// scaled as they are decoded (TPicture::DrawInto). A canvas may be placed at an origin and
// clipped to a rectangle of its device (a paint box's area).
#pragma once

#include <windows.h>

#include <string>

#include "ui/bitmap.h"
#include "ui/font.h"

// The canvas's TextOut is its own (its text in UTF-8); <windows.h> would turn the name into the
// ANSI function's.
#ifdef TextOut
#undef TextOut
#endif

namespace lumivane {

class TCanvas {
 public:
  TCanvas() = default;
  explicit TCanvas(HDC dc) : dc_(dc) {}
  ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  void SetHandle(HDC dc) { dc_ = dc; }
  HDC Handle() const { return dc_; }
  // Drawing is moved by (left, top) and clipped to width x height from there.
  void SetPlacement(int left, int top, int width, int height);

  COLORREF BrushColor = RGB(0, 0, 0);
  TFont Font;

  void FillRect(const RECT& rect);
  // The bitmap at its own size with its top-left corner at (x, y).
  void Draw(int x, int y, const TBitmap& bitmap);
  // Text with its top-left corner at (x, y), on an opaque background of BrushColor.
  void TextOut(int x, int y, const std::string& text);
  int TextWidth(const std::string& text);

 private:
  class Scope;
  HFONT SelectedFont();

  HDC dc_ = nullptr;
  bool placed_ = false;
  RECT placement_{};
  HFONT font_ = nullptr;
  TFont fontMade_;
  int fontPpi_ = 0;
};

}  // namespace lumivane
