// Whole files read and written by UTF-8 paths, for the tests of the import's links and copies.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/wide_text_win32.h"

namespace lumivane {

// The file's bytes, or "(missing)" when it cannot be opened.
inline std::string ReadFileAt(const std::string& path) {
  std::FILE* file = _wfopen(WideFromUtf8(path).c_str(), L"rb");
  if (file == nullptr) return "(missing)";
  std::string bytes;
  char buffer[65536];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, got);
  std::fclose(file);
  return bytes;
}

inline void WriteFileAt(const std::string& path, const std::string& bytes) {
  std::FILE* file = _wfopen(WideFromUtf8(path).c_str(), L"wb");
  ASSERT_NE(file, nullptr) << path;
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

}  // namespace lumivane
