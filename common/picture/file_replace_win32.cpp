#include <windows.h>

#include "base/wide_text_win32.h"
#include "picture/file_replace.h"

namespace lumivane {

bool ReplaceFileWith(const std::string& source, const std::string& target) {
  return MoveFileExW(WideFromUtf8(source).c_str(), WideFromUtf8(target).c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

std::vector<std::string> FileNamesIn(const std::string& folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW found;
  HANDLE find = FindFirstFileW((WideFromUtf8(folder) + L"\\*").c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) names.push_back(Utf8FromWide(found.cFileName));
  } while (FindNextFileW(find, &found));
  FindClose(find);
  return names;
}

}  // namespace lumivane
