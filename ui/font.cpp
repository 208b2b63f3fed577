#include "font.h"

namespace lumivane {

HFONT TFont::CreateHandle(int pixelsPerInch) const {
  LOGFONTA lf{};
  // A negative height asks for the character height: points converted through the device's
  // pixels per inch.
  lf.lfHeight = -MulDiv(Size, pixelsPerInch, 72);
  lf.lfWeight = Bold ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = Italic ? TRUE : FALSE;
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
  lf.lfQuality = DEFAULT_QUALITY;
  lstrcpynA(lf.lfFaceName, Name.c_str(), LF_FACESIZE);
  return CreateFontIndirectA(&lf);
}

}  // namespace lumivane
