// Stand-in for import/picture_root*.cpp (see README.md here): no picture root of the user's own
// and no links; the folder's "link" names it by its place below the root when it lies there.
#include "import/picture_root.h"

#include <atomic>

namespace lumivane {

namespace {
std::atomic<int> links{0};
}

std::string UserPictureRoot() { return "C:\\users\\Public\\Lumivane\\Pictures\\"; }
bool IsUserPictureRoot(const std::string& root) { return root == UserPictureRoot(); }
std::string EnsureUserPictureRoot(const std::string& currentRoot) { return currentRoot; }

std::string LinkImportedFolder(const std::string& root, const std::string& folder) {
  std::string inside = folder;
  if (inside.size() > root.size() && inside.compare(0, root.size(), root) == 0) return inside.substr(root.size());
  return "Folders\\" + std::to_string(++links);
}
std::string LinkedFolder(const std::string& root, const std::string& link) { return root + link; }
void RemoveImportedLinks(const std::string&, const std::string&) {}

}  // namespace lumivane
