// Links below the picture root, which reach the user's photos without copying them: directory
// links (junctions, and symbolic links for network folders; under Wine before 9, which cannot
// make either, symbolic links made by the system it runs on) and file links (hard links, or
// symbolic links where the photo is on another drive; where neither can be made, a copy).
// Paths are UTF-8.
#pragma once

#include <string>

namespace lumivane {

// Why a directory link was not made.
enum class FolderLinkFault {
  None,
  NoFolder,        // target is no folder
  NetworkDrive,    // target is on a network drive whose network path the system does not tell
  LinkNotAllowed,  // a network folder needs a symbolic link, which this user may not make
  Unresolved,      // the link was made but does not lead to target
  Failed,          // anything else: something is there already, the folder of the link is missing
};
struct FolderLinkMade {
  FolderLinkFault fault = FolderLinkFault::Failed;
  explicit operator bool() const { return fault == FolderLinkFault::None; }
};

// Makes link, which must not exist yet, a directory link to the folder target (see
// import/link_target.h for its kind), and checks that the folder opened through it is target
// itself. On any fault nothing is left at link.
FolderLinkMade MakeFolderLink(const std::string& link, const std::string& target);
// Whether the directory link is as one made now to target would be: it names target, or it
// leads to it. A link that names target is not followed, so that a network folder that sleeps
// costs no wait.
bool FolderLinkNames(const std::string& link, const std::string& target);
// Whether path is a directory link (rather than a folder of its own).
bool IsFolderLink(const std::string& path);
// The folder a directory link points to, or empty when that cannot be told.
std::string FolderLinkTarget(const std::string& link);
// Removes the directory link alone: the folder it points to keeps everything in it. False when
// path is no directory link or it could not be removed.
bool RemoveFolderLink(const std::string& link);

enum class FileLinkResult { Failed, Linked, Kept, NeedsCopy };
// Makes the file link a hard link to the file target (on the same drive), else a file symbolic
// link (on Windows 10 in developer mode, or for an administrator), each checked to reach the
// photo. What is there already is kept (Kept) when it is that file, or a copy of it as it is now
// (the same size and last-write time); else it is replaced. Where no link can be made, nothing is
// made or changed, and the answer is NeedsCopy: CopyPhotoFile then makes a copy.
FileLinkResult MakeFileLink(const std::string& link, const std::string& target);
// Makes link a copy of the file target, with its last-write time; what is there is replaced only
// when the copy is whole. The copy is the import's own file: it does not keep the photo's
// read-only attribute, so that it can be removed as it was made. False when it cannot.
bool CopyPhotoFile(const std::string& link, const std::string& target);

}  // namespace lumivane
