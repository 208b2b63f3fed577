// Comparing texts without regard to case, as the registry compares key and value names and the
// file system file names: letter by letter in every script ("Über" and "über" name one key), for
// UTF-8 texts. Every comparison of names that become keys or files goes through it.
#pragma once

#include <string>
#include <string_view>

namespace lumivane {

int CompareTextIgnoringCase(std::string_view a, std::string_view b);
bool SameTextIgnoringCase(std::string_view a, std::string_view b);

struct CaseInsensitiveLess {
  bool operator()(const std::string& a, const std::string& b) const {
    return CompareTextIgnoringCase(a, b) < 0;
  }
};

}  // namespace lumivane
