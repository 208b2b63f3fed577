// The file operations of an import: photos opened for reading, and the folders and files that the
// import makes below the picture root. Nothing here follows a directory link into the folder it
// points to. Paths are UTF-8 with "\" between their parts.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace lumivane {

// The photo opened for reading ("rb"), or nothing.
std::FILE* OpenPhotoFile(const std::string& path);
bool FolderExists(const std::string& path);
// Whether anything (a file, a folder, a link) is there under the name.
bool PathExists(const std::string& path);
// Makes the folder and every missing one above it. True when it exists afterwards.
bool MakeFolderTree(const std::string& folder);
// Removes the file's name; its attributes are never changed (a file link's are the photo's own),
// so a read-only one stays where the system cannot remove it as it is. True when it is gone.
bool RemoveFile(const std::string& path);
// Removes a folder that holds nothing.
bool RemoveEmptyFolder(const std::string& folder);
// Removes the folder with everything in it; a directory link inside is removed as a link, and
// what it points to stays. True when the folder is gone afterwards (or was not there).
bool RemoveFolderTree(const std::string& folder);
// The bytes that the user may still write on the drive of the folder, or nothing when that cannot
// be told.
std::optional<std::uint64_t> FreeBytesAt(const std::string& folder);
// The names of the folders and directory links directly in folder.
std::vector<std::string> SubFolderNames(const std::string& folder);

}  // namespace lumivane
