// Where imported sets' pictures are reached: the user's own picture root,
// %LOCALAPPDATA%\Morvanta\Lumivane\Pictures\, which the "Root" value names once the user has
// imported a set. It holds no copies of the user's photos:
//   <folder>            a directory link to each folder of the root before it (the installed
//                       sets' folders), so that every file part stays valid;
//   Folders\<n>         a directory link to each imported folder;
//   Linked\<n>\...      a file link (or, where the drive cannot hold one, a copy) for each photo
//                       whose own name cannot serve as a file part: a panorama ("_" last), a
//                       ".jpeg", a name that ends in "_".
// Directory links are junctions, which need no special rights, and symbolic links to network
// folders (import/link_target.h); Wine before 9 cannot make either, and there they are symbolic
// links made by the system it runs on. import/link_repair.h makes links that went wrong again.
#pragma once

#include <string>
#include <vector>

#include "import/folder_link.h"

namespace lumivane {

// %LOCALAPPDATA%\Morvanta\Lumivane\Pictures\, with the final backslash.
std::string UserPictureRoot();
bool IsUserPictureRoot(const std::string& root);

// Makes the user's picture root when it is missing, with a directory link for each folder below
// currentRoot, and returns it; returns currentRoot itself when it already is the user's root.
// Raises an error with a message for the user when the root cannot be made.
std::string EnsureUserPictureRoot(const std::string& currentRoot);

// Removes the user's picture root with everything in it: each link in it as a link, and what the
// links reach stays as it is. True when it is gone (or was never there).
bool RemoveUserPictureRoot();

// A new directory link "Folders\<n>" below root to folder, with the smallest free n; returns its
// name ("Folders\\<n>"). The link is made only when the folder opened through it is the folder
// itself. Raises an error with a message for the user when it cannot be made: a network folder
// that needs a symbolic link this user may not make, a mapped network drive whose network path
// is not told, a link that does not lead to the folder. Nothing is read before.
std::string LinkImportedFolder(const std::string& root, const std::string& folder);
// What the user is told when a link to folder cannot be made, and what to do.
std::string FolderLinkFaultText(FolderLinkFault fault, const std::string& folder);
// The folder a link points to, or empty.
std::string LinkedFolder(const std::string& root, const std::string& link);
// Removes the directory link and the file links made for it; never the user's photos, nor
// anything of theirs. False when something is left that could not be removed as it is.
bool RemoveImportedLinks(const std::string& root, const std::string& link);

// What a stored set needs below the picture root: its directory link ("Folders\<n>") and the
// file parts of its pictures.
struct NamedLinks {
  std::string link;
  std::vector<std::string> fileParts;
};
// Removes what imports made below root that no stored set names: the directory links
// "Folders\<n>" and file link folders "Linked\<n>" of no set, and the file links in a set's
// "Linked\<n>" that none of its pictures names. What an import left after a crash, a kill or a
// log-off goes this way. Nothing else below root is touched, no link is entered, and no photo
// changes. False when something could not be removed.
bool RemoveUnnamedLinks(const std::string& root, const std::vector<NamedLinks>& sets);

// The folder of the file links made for a directory link: "Linked\<n>" for "Folders\<n>"; empty
// for a text that is no such link.
std::string FileLinksFolder(const std::string& link);

}  // namespace lumivane
