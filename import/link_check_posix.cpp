/*
 * Follows both paths with stat and accepts the link only when it reaches a directory with the
 * folder's own device and inode numbers.
 */
#include <sys/stat.h>

#include "import/link_check.h"
#include "import/posix_path.h"

namespace lumivane {

bool FolderLinkReaches(const std::string& link, const std::string& folder) {
  struct stat through {};
  struct stat itself {};
  return stat(PosixPath(link).c_str(), &through) == 0 && stat(PosixPath(folder).c_str(), &itself) == 0 &&
         S_ISDIR(through.st_mode) && through.st_dev == itself.st_dev && through.st_ino == itself.st_ino;
}

}  // namespace lumivane
