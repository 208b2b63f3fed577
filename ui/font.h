// A font as the canvas uses it: name, size in points, colour and style.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>
#include <utility>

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

// A GDI font that deletes itself.
class FontHandle {
 public:
  FontHandle() = default;
  explicit FontHandle(HFONT font) : font_(font) {}
  ~FontHandle() {
    if (font_ != nullptr) DeleteObject(font_);
  }
  FontHandle(const FontHandle&) = delete;
  FontHandle& operator=(const FontHandle&) = delete;
  FontHandle& operator=(FontHandle&& other) noexcept {
    std::swap(font_, other.font_);
    return *this;
  }
  HFONT Get() const { return font_; }

 private:
  HFONT font_ = nullptr;
};

// The font at the screen's pixels per inch.
FontHandle ScreenFont(const TFont& font);

// The first of the names whose font is installed, or the last name when none is.
std::string InstalledFontName(std::initializer_list<const char*> names);

// The installed face of the dialogs' kind whose glyphs reach every script (font.cpp says which).
std::string EveryScriptFontName();

// The font of the dialogs' controls: that face at 8 points, the size of MS Sans Serif's dialogs.
TFont DialogFont();

}  // namespace lumivane
