#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "import/folder_link.h"
#include "import/link_check.h"
#include "import/posix_path.h"

namespace lumivane {

namespace {

std::string RealPath(const std::string& path) {
  char* absolute = realpath(PosixPath(path).c_str(), nullptr);
  if (absolute == nullptr) return {};
  std::string real = absolute;
  std::free(absolute);
  return real;
}

}  // namespace

FolderLinkMade MakeFolderLink(const std::string& link, const std::string& target) {
  struct stat info {};
  if (stat(PosixPath(target).c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return {FolderLinkFault::NoFolder};
  const std::string absolute = RealPath(target);
  if (absolute.empty() || symlink(absolute.c_str(), PosixPath(link).c_str()) != 0) return {FolderLinkFault::Failed};
  if (FolderLinkReaches(link, target)) return {FolderLinkFault::None};
  unlink(PosixPath(link).c_str());
  return {FolderLinkFault::Unresolved};
}

bool FolderLinkNames(const std::string& link, const std::string& target) {
  const std::string named = FolderLinkTarget(link);
  return !named.empty() && (named == RealPath(target) || FolderLinkReaches(link, target));
}

bool IsFolderLink(const std::string& path) {
  struct stat info {};
  return lstat(PosixPath(path).c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

std::string FolderLinkTarget(const std::string& link) {
  if (!IsFolderLink(link)) return {};
  std::string target(4096, '\0');
  const ssize_t size = readlink(PosixPath(link).c_str(), target.data(), target.size());
  if (size <= 0 || static_cast<std::size_t>(size) >= target.size()) return {};
  target.resize(static_cast<std::size_t>(size));
  return target;
}

bool RemoveFolderLink(const std::string& link) {
  return IsFolderLink(link) && unlink(PosixPath(link).c_str()) == 0;
}

namespace {

// A file of its own (no other name: no link to another photo) with the size and last-write time
// of the photo: an earlier reading's copy.
bool IsCopyOf(const struct stat& copy, const struct stat& photo) {
  return S_ISREG(copy.st_mode) && copy.st_nlink == 1 && copy.st_size == photo.st_size && copy.st_mtim.tv_sec == photo.st_mtim.tv_sec &&
         copy.st_mtim.tv_nsec == photo.st_mtim.tv_nsec;
}

}  // namespace

FileLinkResult MakeFileLink(const std::string& link, const std::string& target) {
  const std::string from = PosixPath(link);
  const std::string to = PosixPath(target);
  struct stat linkInfo {};
  struct stat targetInfo {};
  const bool existing = stat(from.c_str(), &linkInfo) == 0;
  if (existing && S_ISDIR(linkInfo.st_mode)) return FileLinkResult::Failed;
  if (stat(to.c_str(), &targetInfo) != 0) return FileLinkResult::Failed;
  if (existing && ((linkInfo.st_dev == targetInfo.st_dev && linkInfo.st_ino == targetInfo.st_ino) ||
                   IsCopyOf(linkInfo, targetInfo))) {
    return FileLinkResult::Kept;
  }
  // A new link is made beside the old one and replaces it only when whole.
  const std::string made = existing ? from + ".new" : from;
  unlink(made.c_str());
  if (::link(to.c_str(), made.c_str()) != 0) return FileLinkResult::NeedsCopy;
  if (made != from && rename(made.c_str(), from.c_str()) != 0) {
    unlink(made.c_str());
    return FileLinkResult::Failed;
  }
  return FileLinkResult::Linked;
}

bool CopyPhotoFile(const std::string& link, const std::string& target) {
  const std::string from = PosixPath(link);
  const std::string to = PosixPath(target);
  struct stat linkInfo {};
  struct stat targetInfo {};
  const bool existing = stat(from.c_str(), &linkInfo) == 0;
  if ((existing && S_ISDIR(linkInfo.st_mode)) || stat(to.c_str(), &targetInfo) != 0) return false;
  const std::string made = existing ? from + ".new" : from;
  unlink(made.c_str());
  std::FILE* in = std::fopen(to.c_str(), "rb");
  std::FILE* out = in != nullptr ? std::fopen(made.c_str(), "wbx") : nullptr;
  bool copied = out != nullptr;
  char buffer[65536];
  for (std::size_t got; copied && (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;) {
    copied = std::fwrite(buffer, 1, got, out) == got;
  }
  if (in != nullptr && std::ferror(in)) copied = false;
  if (in != nullptr) std::fclose(in);
  if (out != nullptr && std::fclose(out) != 0) copied = false;
  // The photo's last-write time, by which a later reading knows the copy.
  const struct timespec times[2] = {targetInfo.st_atim, targetInfo.st_mtim};
  if (!copied || utimensat(AT_FDCWD, made.c_str(), times, 0) != 0 ||
      (made != from && rename(made.c_str(), from.c_str()) != 0)) {
    unlink(made.c_str());
    return false;
  }
  return true;
}

}  // namespace lumivane
