// Stand-in for the part of import/photo_rules.cpp that the configuration program calls (see
// README.md here).
#include "import/photo_rules.h"

#include "base/text_case.h"

namespace lumivane {

std::string UniqueSetName(const std::string& wanted, const std::vector<std::string>& existing) {
  std::string base;
  for (char c : wanted) base += (c == '\\' || c == '*' || c == '=') ? ' ' : c;
  if (base.find_first_not_of(' ') == std::string::npos) base = "Photos";
  const auto taken = [&](const std::string& name) {
    for (const auto& e : existing) {
      if (SameTextIgnoringCase(e, name)) return true;
    }
    return false;
  };
  std::string name = base;
  for (int n = 2; taken(name); ++n) name = base + " (" + std::to_string(n) + ")";
  return name;
}

}  // namespace lumivane
