#include "picture/file_access.h"

namespace lumivane {

std::FILE* OpenFileAt(const std::string& path, const char* mode) { return std::fopen(path.c_str(), mode); }

bool RemoveFileAt(const std::string& path) { return std::remove(path.c_str()) == 0; }

}  // namespace lumivane
