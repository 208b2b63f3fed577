#include "import/picture_root.h"

#include "base/exceptions.h"
#include "base/text_case.h"
#include "import/folder_link.h"
#include "import/photo_files.h"

namespace lumivane {

namespace {

const char kFolders[] = "Folders\\";
const char kLinked[] = "Linked\\";

std::string WithFinalBackslash(std::string path) {
  if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
  return path;
}

bool Exists(const std::string& path) { return FolderExists(path) || IsFolderLink(path); }

// The number n of "Folders\<n>", or nothing for any other text.
std::string LinkNumber(const std::string& link) {
  if (link.size() <= sizeof kFolders - 1 || !SameTextIgnoringCase(link.substr(0, sizeof kFolders - 1), kFolders)) {
    return {};
  }
  const std::string number = link.substr(sizeof kFolders - 1);
  if (number.size() > 9 || number.find_first_not_of("0123456789") != std::string::npos || number[0] == '0') {
    return {};
  }
  return number;
}

}  // namespace

bool IsUserPictureRoot(const std::string& root) {
  return !root.empty() && SameTextIgnoringCase(WithFinalBackslash(root), UserPictureRoot());
}

std::string EnsureUserPictureRoot(const std::string& currentRoot) {
  const std::string root = UserPictureRoot();
  if (!MakeFolderTree(root.substr(0, root.size() - 1))) {
    throw Exception("The folder for your pictures cannot be made:\n" + root);
  }
  if (IsUserPictureRoot(currentRoot)) return currentRoot;
  if (currentRoot.empty()) return root;
  // The sets that reach their pictures through the old root keep their file parts: each of its
  // folders gets a link of the same name here. Links that exist already are kept.
  const std::string oldRoot = WithFinalBackslash(currentRoot);
  for (const std::string& name : SubFolderNames(oldRoot.substr(0, oldRoot.size() - 1))) {
    if (SameTextIgnoringCase(name + "\\", kFolders) || SameTextIgnoringCase(name + "\\", kLinked)) {
      throw Exception("The pictures folder " + oldRoot + " holds a folder named \"" + name +
                      "\", which your own picture folder " + root + " keeps for imported sets.");
    }
    if (Exists(root + name)) continue;
    if (!MakeFolderLink(root + name, oldRoot + name)) {
      throw Exception("The folder " + oldRoot + name + " cannot be linked into your picture folder " + root);
    }
  }
  return root;
}

std::string LinkImportedFolder(const std::string& root, const std::string& folder) {
  const std::string base = WithFinalBackslash(root);
  if (!MakeFolderTree(base + "Folders")) throw Exception("The folder " + base + "Folders cannot be made.");
  if (!FolderExists(folder)) throw Exception("The folder " + folder + " cannot be found.");
  // A number is free when neither its link nor file links of an earlier import are there. A link
  // whose folder has gone may look free and still be there (Wine hides a symbolic link that
  // leads nowhere): then the next number is tried, as many times as a user may have deleted
  // imported folders.
  int failures = 0;
  for (int n = 1; n < 1000000 && failures < 64; ++n) {
    const std::string link = kFolders + std::to_string(n);
    if (Exists(base + link) || Exists(base + FileLinksFolder(link))) continue;
    if (MakeFolderLink(base + link, folder)) return link;
    ++failures;
  }
  throw Exception("The folder " + folder + " cannot be linked into your picture folder " + base);
}

std::string LinkedFolder(const std::string& root, const std::string& link) {
  if (LinkNumber(link).empty()) return {};
  return FolderLinkTarget(WithFinalBackslash(root) + link);
}

bool RemoveImportedLinks(const std::string& root, const std::string& link) {
  // Only what the import made: the link (never a folder of its own) and the file links' folder.
  if (LinkNumber(link).empty()) return true;
  const std::string base = WithFinalBackslash(root);
  const bool linkGone = RemoveFolderLink(base + link) || !Exists(base + link);  // refuses anything but a link
  return RemoveFolderTree(base + FileLinksFolder(link)) && linkGone;
}

std::string FileLinksFolder(const std::string& link) {
  const std::string number = LinkNumber(link);
  return number.empty() ? std::string() : kLinked + number;
}

}  // namespace lumivane
