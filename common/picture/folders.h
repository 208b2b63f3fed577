// Files and folders that the wallpaper bitmap's place needs: whether a file is there, and a
// folder made with the folders above it.
#pragma once

#include <string>

namespace lumivane {

// Whether a file (not a folder) exists at path.
bool FileExists(const std::string& path);

// Makes the folder and every missing folder above it. True when the folder exists afterwards.
bool MakeFolders(const std::string& folder);

}  // namespace lumivane
