// The JPEG files of a folder (".jpg" and ".jpeg", in any case), and of the folders below it when
// asked. Folders that are directory links are not entered, so that no link can make the listing
// go round in a circle or leave the folder.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace lumivane {

// What the listing itself tells of a file, without opening it.
struct ListedFileFacts {
  std::uint32_t attributes = 0;  // the system's file attributes (FILE_ATTRIBUTE_...); 0 where none
  std::uint64_t size = 0;        // in bytes
};

struct FolderListing {
  bool folderFound = false;
  bool capped = false;                  // more files than maxFiles: the listing stopped there
  std::vector<std::string> files;       // paths below the folder, "\"-separated, sorted
  std::vector<ListedFileFacts> facts;   // of each file, in the order of files
  // Folders that are there but could not be listed, or not to the end (a sleeping network drive,
  // changed permissions): "" for the folder itself, else the path below it.
  std::vector<std::string> unlisted;
};

// found is told the number of files found so far, now and then; cancel stops the listing early.
FolderListing ListJpegFiles(const std::string& folder, bool includeSubFolders, std::size_t maxFiles,
                            const std::atomic<bool>& cancel,
                            const std::function<void(std::size_t found)>& found);

// Sorts the files by their paths, ignoring case, each with its facts.
void SortListing(FolderListing& listing);

// Whether a file name ends in ".jpg" or ".jpeg", in any case.
bool IsJpegName(const std::string& name);

}  // namespace lumivane
