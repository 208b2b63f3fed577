#include <cstdio>

#include "file_replace.h"

namespace lumivane {

bool ReplaceFileWith(const std::string& source, const std::string& target) {
  return std::rename(source.c_str(), target.c_str()) == 0;
}

}  // namespace lumivane
