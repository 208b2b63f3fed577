// What a directory link below the picture root names on Windows, for the folder it is to reach.
// A folder on one of the computer's own drives gets a junction, which needs no rights. A network
// folder cannot: junctions reach local volumes only, and a junction to "\\server\share" is no
// valid one. It gets a symbolic link, named by the folder's network path (\\server\share\...)
// also when the user chose it on a mapped network drive, whose letter stands for the share only
// in the logon session that connected it. A mapped drive whose network path the system does not
// tell cannot be linked. Paths are UTF-8, in their DOS form ("C:\Photos", "\\server\share").
#pragma once

#include <string>

namespace lumivane {

enum class LinkKind { Junction, SymbolicLink, Refused };

struct LinkTarget {
  LinkKind kind = LinkKind::Refused;
  std::string path;  // what the link names, in DOS form; empty when refused
};

// fullPath: the folder's full path, without a final backslash (a drive's root keeps its own);
// remoteDrive: whether its drive letter is a network drive; universalName: the network path that
// the system gives for fullPath on such a drive (empty when it gives none).
LinkTarget FolderLinkTargetFor(const std::string& fullPath, bool remoteDrive, const std::string& universalName);

// Whether the path is a network path: "\\server\share..." or "\\?\UNC\server\share...".
bool IsNetworkPath(const std::string& path);

// The name that a junction's or symbolic link's data holds for a DOS path: "\??\C:\Photos",
// "\??\UNC\server\share\Photos"; and back.
std::string NtLinkName(const std::string& dosPath);
std::string DosLinkName(const std::string& ntName);

}  // namespace lumivane
