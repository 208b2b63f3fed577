// UTF-8 texts of the import's interface and the wide texts of the Win32 calls beneath it.
#pragma once

#include <string>

namespace lumivane {

std::wstring WideFromUtf8(const std::string& utf8);
std::string Utf8FromWide(const std::wstring& wide);

}  // namespace lumivane
