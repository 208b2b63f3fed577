// Stand-in for import/image_set_import.cpp (see README.md here): titles from the file names,
// the set's credits for every photo, the order of the names.
#include "import/image_set_import.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace lumivane {

ImportResult ImportFolder(const ImportRequest& request, const std::string&, const std::atomic<bool>& cancel,
                          const std::function<void(const ImportProgress&)>& progress) {
  namespace fs = std::filesystem;
  ImportResult result;
  std::vector<fs::path> files;
  std::error_code ec;
  const fs::path folder = fs::u8path(request.folder);
  const auto take = [&](const fs::directory_entry& e) {
    std::string ext = e.path().extension().string();
    for (char& c : ext) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    if (e.is_regular_file(ec) && (ext == ".jpg" || ext == ".jpeg")) files.push_back(fs::relative(e.path(), folder, ec));
  };
  if (request.includeSubFolders) {
    for (const auto& e : fs::recursive_directory_iterator(folder, ec)) take(e);
  } else {
    for (const auto& e : fs::directory_iterator(folder, ec)) take(e);
  }
  std::sort(files.begin(), files.end());
  ImportProgress p{0, static_cast<int>(files.size())};
  for (const auto& f : files) {
    if (cancel) {
      result.cancelled = true;
      result.pictures.clear();
      return result;
    }
    std::string stem = f.stem().string();
    std::string title = stem;
    for (char& c : title) c = (c == '_' || c == '-') ? ' ' : c;
    std::string rel = (f.parent_path() / f.stem()).string();
    std::replace(rel.begin(), rel.end(), '/', '\\');
    result.pictures.push_back({title, request.credits, request.link + "\\" + rel});
    ++p.done;
    if (progress) progress(p);
  }
  return result;
}

std::vector<RefreshedPicture> MergeRefresh(const std::vector<KeptPicture>& current,
                                           const std::vector<ImportedPicture>& found) {
  std::vector<RefreshedPicture> merged;
  std::map<std::string, const ImportedPicture*> byFile;
  for (const auto& f : found) byFile[f.filePart] = &f;
  for (const auto& kept : current) {
    auto it = byFile.find(kept.filePart);
    if (it == byFile.end()) continue;
    merged.push_back({*it->second, kept.enabled});
    byFile.erase(it);
  }
  for (const auto& f : found) {
    if (byFile.count(f.filePart)) merged.push_back({f, true});
  }
  return merged;
}

}  // namespace lumivane
