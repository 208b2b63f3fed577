#include "import/folder_listing.h"

#include "base/text_case.h"

namespace lumivane {

bool IsJpegName(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) return false;
  const std::string extension = name.substr(dot);
  return SameTextIgnoringCase(extension, ".jpg") || SameTextIgnoringCase(extension, ".jpeg");
}

}  // namespace lumivane
