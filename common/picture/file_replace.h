// Puts a finished file in place of another in one step: readers see the old file or the new one,
// never a part of either.
#pragma once

#include <string>
#include <vector>

namespace lumivane {

// Moves source over target, replacing target when it exists. False when that failed.
bool ReplaceFileWith(const std::string& source, const std::string& target);

// The names of the files in a folder (no folders, no "." or ".."); empty when it cannot be read.
std::vector<std::string> FileNamesIn(const std::string& folder);

}  // namespace lumivane
