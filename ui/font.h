// A font as the canvas uses it: name, size in points, colour and style.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>

namespace lumivane {

struct TFont {
  std::string Name = "Arial";
  int Size = 8;  // points
  COLORREF Color = RGB(0, 0, 0);
  bool Bold = false;
  bool Italic = false;

  // The GDI font for a device with the given pixels per inch. The caller deletes it.
  HFONT CreateHandle(int pixelsPerInch) const;
};

// The first of the names whose font is installed, or the last name when none is.
std::string InstalledFontName(std::initializer_list<const char*> names);

}  // namespace lumivane
