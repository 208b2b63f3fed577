// The UTF-8 texts of the programs and the UTF-16 texts of the Win32 calls beneath them.
#pragma once

#include <string>

namespace lumivane {

std::wstring WideFromUtf8(const std::string& utf8);
std::string Utf8FromWide(const std::wstring& wide);

}  // namespace lumivane
