// Whether a directory link leads where it is meant to: the folder opened through the link is the
// folder itself (the same file of the same volume, or the same final path that the system
// gives). A link that the system made wrongly, or says it made and did not (Wine's symbolic
// links), or that points at a folder gone or another one, does not. Paths are UTF-8.
#pragma once

#include <string>

namespace lumivane {

bool FolderLinkReaches(const std::string& link, const std::string& folder);

}  // namespace lumivane
