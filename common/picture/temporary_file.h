// The temporary file beside a file that is being replaced ("Lumivane.bmp.<number>.tmp"), and the
// clean-up of such files that a killed writer left behind. A writer first removes every leftover
// of its own kind that it can, then writes its own: so a kill leaves at most the one file of the
// writer that was killed, which the next writer removes. A file still open in another writer
// cannot be removed on Windows and stays; should one vanish all the same (elsewhere), that
// writer's replacing step fails and the target stays whole.
#pragma once

#include <string>

namespace lumivane {

// The folder part of a path (up to its last "\" or "/") and the name after it; the folder is
// empty when the path has no separator.
struct PathParts {
  std::string folder;
  std::string name;
};
PathParts SplitPath(const std::string& path);

// A new temporary name beside path: path, ".", a number and ".tmp".
std::string TemporaryNameBeside(const std::string& path);

// Whether a file name is a temporary of the named file: name, ".", digits, ".tmp".
bool IsTemporaryOf(const std::string& fileName, const std::string& name);

// Removes the temporaries of path that can be removed; how many were.
int RemoveLeftoverTemporaries(const std::string& path);

}  // namespace lumivane
