#include <map>

#include "base/text_case.h"
#include "import/image_set_import.h"

namespace lumivane {

std::vector<RefreshedPicture> MergeRefresh(const std::vector<KeptPicture>& current,
                                           const std::vector<ImportedPicture>& found) {
  // File parts name files, and the system compares file names without regard to case.
  std::map<std::string, std::size_t, CaseInsensitiveLess> byFile;
  for (std::size_t i = 0; i < found.size(); ++i) byFile.emplace(found[i].filePart, i);
  std::vector<bool> taken(found.size(), false);

  std::vector<RefreshedPicture> merged;
  for (const KeptPicture& kept : current) {
    const auto it = byFile.find(kept.filePart);
    if (it == byFile.end() || taken[it->second]) continue;  // vanished, or listed twice
    taken[it->second] = true;
    merged.push_back(RefreshedPicture{found[it->second], kept.enabled});
  }
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (!taken[i]) merged.push_back(RefreshedPicture{found[i], true});
  }
  return merged;
}

}  // namespace lumivane
