// Making the links of the user's picture root right again. A link goes wrong without anything of
// the suite noticing: the installation moves (an x86 installation replaced by an x64 one leaves
// every other account's links to the installed sets pointing at the old folder), the user
// deletes the root (it comes back empty), a link is left pointing at another folder. Each link
// that leads nowhere, or to a folder other than the one it is for, is made again; one that names
// its folder stays as it is, so that a drive that is not there now or a network folder that
// sleeps keeps its link for when it is back. Nothing but links is ever removed, no link is
// entered, and no photo changes. Paths are UTF-8.
#pragma once

#include <string>
#include <vector>

namespace lumivane {

// What a stored (or new) imported set needs below the root: its directory link
// ("Folders\<n>") to its folder, and the file parts of its pictures, some of them file links
// ("Linked\<n>\...").
struct LinkedSet {
  std::string link;
  std::string folder;
  std::vector<std::string> fileParts;
};

struct LinkRepair {
  int remade = 0;                      // links made again
  std::vector<std::string> unmade;     // the folders and photos whose link could not be made
};

// Makes root when it is missing, then, where it is wrong, the link to each folder of
// installedRoot (the installation's pictures; none when empty or not there), each set's
// directory link and each of its file links that is missing. A folder of its own where a link
// belongs is never touched (its name is told in unmade).
LinkRepair RepairLinks(const std::string& root, const std::string& installedRoot, const std::vector<LinkedSet>& sets);

// The photo that a file link's file part stands for: "Linked\<n>\sub\a.jpeg" (or "...a.jpg_",
// a panorama) below folder; empty for a file part that is no file link of the set's link.
std::string PhotoOfFileLink(const std::string& link, const std::string& folder, const std::string& filePart);

}  // namespace lumivane
