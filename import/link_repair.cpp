#include "import/link_repair.h"

#include "base/text_case.h"
#include "import/folder_link.h"
#include "import/photo_files.h"
#include "import/picture_root.h"

namespace lumivane {

namespace {

std::string WithFinalBackslash(std::string path) {
  if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
  return path;
}

std::string ParentOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool IsReservedName(const std::string& name) {
  return SameTextIgnoringCase(name, "Folders") || SameTextIgnoringCase(name, "Linked");
}

// The directory link at link made right for folder. A folder that is not there now keeps its
// link as it is; so does one whose new link cannot be made (a network folder where symbolic
// links are not allowed): a link to the folder is tried beside the old one first, which goes
// only when that works.
void RepairFolderLink(const std::string& link, const std::string& folder, LinkRepair& repair) {
  if (FolderLinkNames(link, folder) || !FolderExists(folder)) return;
  if (!IsFolderLink(link) && PathExists(link)) {
    repair.unmade.push_back(folder);  // a folder or file of its own: never touched
    return;
  }
  const std::string trial = link + ".new";
  if (IsFolderLink(trial)) RemoveFolderLink(trial);  // left by a run that was stopped
  if (!MakeFolderLink(trial, folder)) {
    repair.unmade.push_back(folder);
    return;
  }
  RemoveFolderLink(trial);
  // The old link goes, also one that leads nowhere and hides even from its folder's listing (Wine).
  RemoveFolderLink(link);
  if (MakeFolderLink(link, folder)) {
    ++repair.remade;
  } else {
    repair.unmade.push_back(folder);
  }
}

}  // namespace

std::string PhotoOfFileLink(const std::string& link, const std::string& folder, const std::string& filePart) {
  const std::string fileLinks = FileLinksFolder(link);
  if (fileLinks.empty() || filePart.size() <= fileLinks.size() + 1 ||
      !SameTextIgnoringCase(filePart.substr(0, fileLinks.size() + 1), fileLinks + "\\")) {
    return {};
  }
  // The link's name is the photo's path below the folder, extension and all, with "_" after it
  // for a panorama: a photo's own name always ends in its extension.
  std::string relative = filePart.substr(fileLinks.size() + 1);
  if (relative.back() == '_') relative.pop_back();
  return WithFinalBackslash(folder) + relative;
}

LinkRepair RepairLinks(const std::string& root, const std::string& installedRoot, const std::vector<LinkedSet>& sets) {
  LinkRepair repair;
  const std::string base = WithFinalBackslash(root);
  if (!MakeFolderTree(base.substr(0, base.size() - 1))) {
    repair.unmade.push_back(base);
    return repair;
  }
  if (!installedRoot.empty() && FolderExists(installedRoot)) {
    const std::string installed = WithFinalBackslash(installedRoot);
    for (const std::string& name : SubFolderNames(installed.substr(0, installed.size() - 1))) {
      if (!IsReservedName(name)) RepairFolderLink(base + name, installed + name, repair);
    }
  }
  for (const LinkedSet& set : sets) {
    if (FileLinksFolder(set.link).empty() || set.folder.empty()) continue;
    if (!MakeFolderTree(base + "Folders")) {
      repair.unmade.push_back(set.folder);
      continue;
    }
    RepairFolderLink(base + set.link, set.folder, repair);
    for (const std::string& filePart : set.fileParts) {
      const std::string photo = PhotoOfFileLink(set.link, set.folder, filePart);
      const std::string path = base + filePart + ".jpg";
      if (photo.empty() || PathExists(path) || !PathExists(photo)) continue;
      if (MakeFolderTree(ParentOf(path)) && MakeFileLink(path, photo) != FileLinkResult::Failed) {
        ++repair.remade;
      } else {
        repair.unmade.push_back(photo);
      }
    }
  }
  return repair;
}

}  // namespace lumivane
