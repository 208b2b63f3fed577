// Stands in for the photo metadata reader and the photo rules while they are not part of the
// import library: the frame size from the JPEG header, titles from file names, the photos in
// path order. Enough for the tests of the import's files and links.
#include <algorithm>
#include <cstdint>

#include "base/text_case.h"
#include "import/photo_metadata.h"
#include "import/photo_rules.h"

namespace lumivane {

std::optional<PhotoMetadata> ReadPhotoMetadata(JpegBytes& bytes) {
  std::uint8_t head[2] = {};
  if (bytes.ReadAt(0, head, 2) != 2 || head[0] != 0xFF || head[1] != 0xD8) return std::nullopt;
  std::uint64_t at = 2;
  for (int segments = 0; segments < 1000; ++segments) {
    std::uint8_t marker[9] = {};
    if (bytes.ReadAt(at, marker, 4) != 4 || marker[0] != 0xFF) return std::nullopt;
    const int length = (marker[2] << 8) | marker[3];
    if (marker[1] >= 0xC0 && marker[1] <= 0xC2) {
      if (bytes.ReadAt(at, marker, 9) != 9) return std::nullopt;
      PhotoMetadata meta;
      meta.height = (marker[5] << 8) | marker[6];
      meta.width = (marker[7] << 8) | marker[8];
      meta.bytesRead = at + 9;
      return meta;
    }
    at += 2 + static_cast<std::uint64_t>(length);
  }
  return std::nullopt;
}

std::string CatalogueText(const std::string& text, std::size_t maxBytes) {
  std::string result;
  for (char c : text) result += c == '*' ? '+' : c == '=' ? '-' : c;
  if (result.size() > maxBytes) result.resize(maxBytes);
  return result;
}

std::string PhotoTitle(const PhotoMetadata& meta, const std::string& fileName) {
  if (!meta.title.empty()) return meta.title;
  std::string title = fileName.substr(0, fileName.rfind('.'));
  std::replace(title.begin(), title.end(), '_', ' ');
  std::replace(title.begin(), title.end(), '-', ' ');
  return title;
}

std::string PhotoCredits(const PhotoMetadata&, const std::string& setCredits) { return setCredits; }

bool IsPanoramaPhoto(const PhotoMetadata& meta) {
  const bool turned = meta.orientation >= 5;
  const int width = turned ? meta.height : meta.width;
  const int height = turned ? meta.width : meta.height;
  return height > 0 && width >= 2 * height;
}

void SortPhotos(std::vector<FoundPhoto>& photos) {
  std::stable_sort(photos.begin(), photos.end(), [](const FoundPhoto& a, const FoundPhoto& b) {
    return CompareTextIgnoringCase(a.relativePath, b.relativePath) < 0;
  });
}

}  // namespace lumivane
