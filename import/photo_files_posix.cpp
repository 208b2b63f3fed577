/*
 * Carries out the import's file operations through POSIX calls, passing each path through
 * PosixPath first. No state is kept between calls, and failure shows only in the return value.
 * Where a folder is walked, child paths are joined with "\" and given back to the functions here.
 */
#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

#include "import/photo_files.h"
#include "import/posix_path.h"

namespace lumivane {

std::FILE* OpenPhotoFile(const std::string& path) { return std::fopen(PosixPath(path).c_str(), "rb"); }

bool FolderExists(const std::string& path) {
  struct stat info {};
  return stat(PosixPath(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool PathExists(const std::string& path) {
  struct stat info {};
  // lstat sees the link itself, so a link whose target has gone still counts, while FolderExists
  // follows it and says no.
  return lstat(PosixPath(path).c_str(), &info) == 0;
}

bool MakeFolderTree(const std::string& folder) {
  const std::string path = PosixPath(folder);
  // Searching from 1 skips a leading slash: "/a/b" makes "/a", then, at npos, the whole "/a/b".
  for (std::size_t at = path.find('/', 1);; at = path.find('/', at + 1)) {
    const std::string part = path.substr(0, at);
    if (!part.empty() && mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return false;
    if (at == std::string::npos) break;
  }
  // EEXIST also comes from a plain file of that name, so the end result is checked.
  return FolderExists(folder);
}

bool RemoveFile(const std::string& path) {
  return unlink(PosixPath(path).c_str()) == 0 || errno == ENOENT;
}

bool RemoveEmptyFolder(const std::string& folder) { return rmdir(PosixPath(folder).c_str()) == 0; }

bool RemoveFolderTree(const std::string& folder) {
  const std::string path = PosixPath(folder);
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return true;
  // A link is removed as a link, and never entered.
  if (!S_ISDIR(info.st_mode)) return unlink(path.c_str()) == 0;
  if (DIR* dir = opendir(path.c_str())) {
    while (const dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      // A child that could not be removed is not reported here; it makes the rmdir below fail.
      if (name != "." && name != "..") RemoveFolderTree(folder + "\\" + name);
    }
    closedir(dir);
  }
  return rmdir(path.c_str()) == 0;
}

std::optional<std::uint64_t> FreeBytesAt(const std::string& folder) {
  struct statvfs info {};
  if (statvfs(PosixPath(folder).c_str(), &info) != 0) return std::nullopt;
  // Widened before multiplying; 1000 free blocks of 4096 bytes give 4096000.
  return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
}

std::vector<std::string> SubFolderNames(const std::string& folder) {
  std::vector<std::string> names;
  const std::string path = PosixPath(folder);
  DIR* dir = opendir(path.c_str());
  if (dir == nullptr) return names;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    // FolderExists follows links, so links to folders are listed and dangling ones are not.
    if (name != "." && name != ".." && FolderExists(folder + "\\" + name)) names.push_back(name);
  }
  closedir(dir);
  return names;
}

}  // namespace lumivane
