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

FileLinkResult MakeFileLink(const std::string& link, const std::string& target) {
  const std::string from = PosixPath(link);
  const std::string to = PosixPath(target);
  struct stat linkInfo {};
  struct stat targetInfo {};
  const bool existing = stat(from.c_str(), &linkInfo) == 0;
  if (existing && S_ISDIR(linkInfo.st_mode)) return FileLinkResult::Failed;
  if (stat(to.c_str(), &targetInfo) != 0) return FileLinkResult::Failed;
  if (existing && linkInfo.st_dev == targetInfo.st_dev && linkInfo.st_ino == targetInfo.st_ino) {
    return FileLinkResult::Kept;
  }
  // A new link is made beside the old one and replaces it only when whole.
  const std::string made = existing ? from + ".new" : from;
  unlink(made.c_str());
  FileLinkResult result = FileLinkResult::Linked;
  if (::link(to.c_str(), made.c_str()) != 0) {
    std::FILE* in = std::fopen(to.c_str(), "rb");
    std::FILE* out = in != nullptr ? std::fopen(made.c_str(), "wbx") : nullptr;
    bool copied = out != nullptr;
    char buffer[65536];
    for (std::size_t got; copied && (got = std::fread(buffer, 1, sizeof buffer, in)) > 0;) {
      copied = std::fwrite(buffer, 1, got, out) == got;
    }
    if (in != nullptr) std::fclose(in);
    if (out != nullptr && std::fclose(out) != 0) copied = false;
    if (!copied) {
      unlink(made.c_str());
      return FileLinkResult::Failed;
    }
    result = FileLinkResult::Copied;
  }
  if (made != from && rename(made.c_str(), from.c_str()) != 0) {
    unlink(made.c_str());
    return FileLinkResult::Failed;
  }
  return result;
}

}  // namespace lumivane
