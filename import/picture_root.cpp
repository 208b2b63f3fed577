#include "import/picture_root.h"

#include <atomic>
#include <map>
#include <set>

#include "base/exceptions.h"
#include "base/text_case.h"
#include "import/folder_link.h"
#include "import/folder_listing.h"
#include "import/image_set_import.h"
#include "import/link_target.h"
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

std::string FolderLinkFaultText(FolderLinkFault fault, const std::string& folder) {
  const std::string quoted = "\"" + folder + "\"";
  const std::string local = "Or copy the photos to a folder on this computer, and make the set from that folder.";
  switch (fault) {
    case FolderLinkFault::None:
      return {};
    case FolderLinkFault::NoFolder:
      return "The folder " + quoted + " cannot be found.";
    case FolderLinkFault::NetworkDrive:
      return quoted + " is on a network drive, and Windows does not tell which network folder the drive "
             "stands for. A drive letter of a network drive reaches its folder only while you are signed in "
             "with it connected, and the screen saver may run without it.\n\nType the folder's network "
             "path instead (\\\\server\\share\\...). " + local;
    case FolderLinkFault::LinkNotAllowed:
      return quoted + " is a network folder. Lumivane reaches a network folder through a symbolic link, "
             "which Windows lets a program make only in Developer Mode or with administrator rights.\n\n"
             "Turn on Developer Mode (Settings, For developers) and try again. " + local;
    case FolderLinkFault::Unresolved:
      return "The link that Lumivane made in your picture folder does not lead to " + quoted +
             ", so the screen saver could not show its photos" +
             (IsNetworkPath(folder) ? " (this computer may not be allowed to follow links to network folders)." : ".") +
             "\n\n" + local;
    case FolderLinkFault::Failed:
      break;
  }
  return "The folder " + quoted + " cannot be linked into your picture folder.";
}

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

bool RemoveUserPictureRoot() {
  const std::string root = UserPictureRoot();
  return RemoveFolderTree(root.substr(0, root.size() - 1));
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
    const FolderLinkMade made = MakeFolderLink(base + link, folder);
    if (made) return link;
    if (made.fault != FolderLinkFault::Failed) throw Exception(FolderLinkFaultText(made.fault, folder));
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

bool RemoveUnnamedLinks(const std::string& root, const std::vector<NamedLinks>& sets) {
  const std::string base = WithFinalBackslash(root);
  std::map<std::string, std::set<std::string, CaseInsensitiveLess>, CaseInsensitiveLess> named;
  for (const NamedLinks& set : sets) {
    if (LinkNumber(set.link).empty()) continue;
    auto& files = named[set.link];
    for (const std::string& filePart : set.fileParts) files.insert(base + filePart + ".jpg");
  }
  bool allGone = true;
  for (const std::string& name : SubFolderNames(base + "Folders")) {
    const std::string link = kFolders + name;
    if (LinkNumber(link).empty() || named.count(link) != 0) continue;
    if (!RemoveFolderLink(base + link) && Exists(base + link)) allGone = false;
  }
  for (const std::string& name : SubFolderNames(base + "Linked")) {
    const std::string link = kFolders + name;
    if (LinkNumber(link).empty()) continue;
    const std::string fileLinks = base + FileLinksFolder(link);
    const auto set = named.find(link);
    if (set == named.end()) {
      if (!RemoveFolderTree(fileLinks)) allGone = false;
      continue;
    }
    // A hard link of a photo that is gone would keep it on the disk.
    const std::atomic<bool> never{false};
    const FolderListing made =
        ListJpegFiles(fileLinks, true, static_cast<std::size_t>(kMostImportedFiles) * 2, never, nullptr);
    for (const std::string& file : made.files) {
      const std::string path = fileLinks + "\\" + file;
      if (set->second.count(path) == 0 && !RemoveFile(path)) allGone = false;
    }
  }
  return allGone;
}

std::string FileLinksFolder(const std::string& link) {
  const std::string number = LinkNumber(link);
  return number.empty() ? std::string() : kLinked + number;
}

}  // namespace lumivane
