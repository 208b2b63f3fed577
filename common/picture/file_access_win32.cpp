#include <windows.h>

#include "base/wide_text_win32.h"
#include "picture/file_access.h"

namespace lumivane {

std::FILE* OpenFileAt(const std::string& path, const char* mode) {
  return _wfopen(WideFromUtf8(path).c_str(), WideFromUtf8(mode).c_str());
}

bool RemoveFileAt(const std::string& path) { return DeleteFileW(WideFromUtf8(path).c_str()) != FALSE; }

}  // namespace lumivane
