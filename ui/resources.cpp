#include "ui/resources.h"

#include "base/wide_text_win32.h"

namespace lumivane {

WideResourceName::WideResourceName(const char* name) {
  if (IS_INTRESOURCE(name)) {
    id_ = MAKEINTRESOURCEW(static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name)));
  } else {
    text_ = WideFromUtf8(name);
  }
}

HICON LoadIconResource(const char* name, int size) {
  return static_cast<HICON>(
      LoadImageW(GetModuleHandleW(nullptr), WideResourceName(name).get(), IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
}

HBITMAP LoadBitmapResource(const char* name) {
  return static_cast<HBITMAP>(
      LoadImageW(GetModuleHandleW(nullptr), WideResourceName(name).get(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

}  // namespace lumivane
