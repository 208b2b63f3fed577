/*
 * Walks the folder tree with a stack of pending relative paths instead of recursion, gathers the
 * JPEG files and sorts them at the end. A folder that cannot be opened or read through is noted
 * and the walk goes on; a cancel or the cap ends it with what was found so far.
 */
#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>

#include "import/folder_listing.h"
#include "import/posix_path.h"

namespace lumivane {

FolderListing ListJpegFiles(const std::string& folder, bool includeSubFolders, std::size_t maxFiles,
                            const std::atomic<bool>& cancel,
                            const std::function<void(std::size_t found)>& found) {
  FolderListing listing;
  const std::string top = PosixPath(folder);
  struct stat info {};
  if (stat(top.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return listing;
  listing.folderFound = true;
  std::vector<std::string> pending{""};
  while (!pending.empty() && !cancel.load() && !listing.capped) {
    const std::string relative = pending.back();
    pending.pop_back();
    DIR* dir = opendir((top + "/" + PosixPath(relative)).c_str());
    if (dir == nullptr) {
      listing.unlisted.push_back(relative);
      continue;
    }
    for (;;) {
      // readdir returns null both at the end and on an error, and only an error sets errno, so it
      // is cleared before each call.
      errno = 0;
      const dirent* entry = readdir(dir);
      if (entry == nullptr) {
        if (errno != 0) listing.unlisted.push_back(relative);
        break;
      }
      const std::string name = entry->d_name;
      if (name == "." || name == ".." || cancel.load()) continue;
      const std::string path = relative.empty() ? name : relative + "\\" + name;
      struct stat entryInfo {};
      // Links to folders are not entered (lstat), files are taken as they are (stat).
      if (lstat((top + "/" + PosixPath(path)).c_str(), &entryInfo) != 0) continue;
      if (S_ISDIR(entryInfo.st_mode)) {
        if (includeSubFolders) pending.push_back(path);
        continue;
      }
      if (!IsJpegName(name)) continue;
      // Checked before adding: with maxFiles 2, two JPEG files leave capped false and a third sets
      // it.
      if (listing.files.size() >= maxFiles) {
        listing.capped = true;
        break;
      }
      listing.files.push_back(path);
      struct stat fileInfo {};
      const bool known = stat((top + "/" + PosixPath(path)).c_str(), &fileInfo) == 0;
      // A file whose stat fails stays listed with size 0, which keeps facts in step with files.
      listing.facts.push_back(ListedFileFacts{0, known ? static_cast<std::uint64_t>(fileInfo.st_size) : 0});
      if (found && listing.files.size() % 64 == 0) found(listing.files.size());
    }
    closedir(dir);
  }
  SortListing(listing);
  if (found) found(listing.files.size());
  return listing;
}

}  // namespace lumivane
