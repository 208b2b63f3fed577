// The import's paths ("\"-separated, as on Windows) on a system whose separator is "/".
#pragma once

#include <algorithm>
#include <string>

namespace lumivane {

inline std::string PosixPath(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

}  // namespace lumivane
