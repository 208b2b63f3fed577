// Puts a finished file in place of another in one step: readers see the old file or the new one,
// never a part of either.
#pragma once

#include <string>

namespace lumivane {

// Moves source over target, replacing target when it exists. False when that failed.
bool ReplaceFileWith(const std::string& source, const std::string& target);

}  // namespace lumivane
