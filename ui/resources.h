// Pictures from the program's own resources: icons at a chosen size, bitmaps as device-
// independent sections (their alpha kept).
#pragma once

#include <windows.h>

#include <string>

namespace lumivane {

// The icon at that size (the best of the icon's images for it), or nullptr. The caller destroys it.
HICON LoadIconResource(const char* name, int size);
// The bitmap, or nullptr. The caller deletes it.
HBITMAP LoadBitmapResource(const char* name);

// A resource's name as the UTF-16 functions take it: an integer identifier (MAKEINTRESOURCE, the
// system's IDC_ and IDI_ values) stays that identifier, a name in UTF-8 becomes UTF-16.
class WideResourceName {
 public:
  explicit WideResourceName(const char* name);
  WideResourceName(const WideResourceName&) = delete;
  WideResourceName& operator=(const WideResourceName&) = delete;
  LPCWSTR get() const { return id_ != nullptr ? id_ : text_.c_str(); }

 private:
  LPCWSTR id_ = nullptr;
  std::wstring text_;
};

}  // namespace lumivane
