// ASCII case-insensitive comparison, as the registry and the profile files compare names.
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
