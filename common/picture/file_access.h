// Opening and removing a file by its path, a UTF-8 text in every script: on Windows through the
// UTF-16 functions, whatever the system's code page.
#pragma once

#include <cstdio>
#include <string>

namespace lumivane {

// std::fopen with a UTF-8 path; mode as std::fopen takes it ("rb", "wb"). Nothing when the file
// cannot be opened.
std::FILE* OpenFileAt(const std::string& path, const char* mode);

// Removes the file; true when it was removed.
bool RemoveFileAt(const std::string& path);

}  // namespace lumivane
