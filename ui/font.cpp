#include "ui/font.h"

#include <map>
#include <mutex>

#include "base/wide_text_win32.h"

namespace lumivane {

HFONT TFont::CreateHandle(int pixelsPerInch) const {
  LOGFONTW lf{};
  // A negative height asks for the character height: points converted through the device's
  // pixels per inch.
  lf.lfHeight = -MulDiv(Size, pixelsPerInch, 72);
  lf.lfWeight = Bold ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = Italic ? TRUE : FALSE;
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
  lf.lfQuality = DEFAULT_QUALITY;
  lstrcpynW(lf.lfFaceName, WideFromUtf8(Name).c_str(), LF_FACESIZE);
  return CreateFontIndirectW(&lf);
}

FontHandle ScreenFont(const TFont& font) {
  HDC screen = GetDC(nullptr);
  const int ppi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return FontHandle(font.CreateHandle(ppi));
}

namespace {
int CALLBACK FoundFont(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}
}  // namespace

std::string InstalledFontName(std::initializer_list<const char*> names) {
  // Looking a face up walks the system's font list: each name is looked up once per run, on
  // whatever thread asks (a saver window on every monitor).
  static std::mutex lock;
  const std::lock_guard<std::mutex> guard(lock);
  static std::map<std::string, bool> installed;
  std::string chosen;
  for (const char* name : names) {
    chosen = name;
    auto known = installed.find(chosen);
    if (known == installed.end()) {
      HDC screen = GetDC(nullptr);
      LOGFONTW lf{};
      lf.lfCharSet = DEFAULT_CHARSET;
      lstrcpynW(lf.lfFaceName, WideFromUtf8(name).c_str(), LF_FACESIZE);
      bool found = false;
      EnumFontFamiliesExW(screen, &lf, FoundFont, reinterpret_cast<LPARAM>(&found), 0);
      ReleaseDC(nullptr, screen);
      known = installed.emplace(chosen, found).first;
    }
    if (known->second) break;
  }
  return chosen;
}

// The faces whose glyphs reach every script: TrueType faces that the system links to its fonts of
// other scripts (Chinese, Japanese, Korean) for the characters they lack. The bitmap faces of old
// ("MS Sans Serif", "Small Fonts") hold one code page each, and show a box or a "?" for the
// rest: a picture's title in Greek or Chinese would not be seen. "Microsoft Sans Serif" is
// Windows' TrueType twin of "MS Sans Serif"; "Liberation Sans" stands in for it where it is
// missing (Wine), the bitmap face last.
std::string EveryScriptFontName() {
  return InstalledFontName({"Microsoft Sans Serif", "Liberation Sans", "Tahoma", "MS Sans Serif"});
}

TFont DialogFont() {
  TFont font;
  font.Name = EveryScriptFontName();
  font.Size = 8;
  return font;
}

}  // namespace lumivane
