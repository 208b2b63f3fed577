#include "picture/exif_orientation.h"

#include <array>
#include <cstring>
#include <vector>

#include <libexif/exif-content.h>
#include <libexif/exif-entry.h>
#include <libexif/exif-utils.h>

#include "picture/orientation.h"

namespace lumivane {

namespace {

constexpr int kSOS = 0xDA, kEOI = 0xD9, kAPP1 = 0xE1, kTEM = 0x01;
constexpr std::array<std::uint8_t, 6> kExifSignature = {'E', 'x', 'i', 'f', 0, 0};

// Writers put the EXIF block first, after the start marker or a JFIF segment; a picture whose
// header goes on for more segments than this without one has none worth looking for.
constexpr int kMaxHeaderSegments = 64;

bool IsStandalone(int marker) { return marker == kTEM || (marker >= 0xD0 && marker <= 0xD7); }

}  // namespace

int ReadExifOrientation(JpegBytes& bytes) {
  std::uint8_t head[4];
  if (bytes.ReadAt(0, head, 2) != 2 || head[0] != 0xFF || head[1] != 0xD8) return kUpright;
  std::uint64_t offset = 2;
  for (int segment = 0; segment < kMaxHeaderSegments; ++segment) {
    if (bytes.ReadAt(offset, head, 4) != 4 || head[0] != 0xFF) return kUpright;
    const int marker = head[1];
    if (marker == 0xFF) {  // a fill byte before the marker
      ++offset;
      continue;
    }
    if (marker == kSOS || marker == kEOI) return kUpright;
    if (IsStandalone(marker)) {
      offset += 2;
      continue;
    }
    const std::size_t length = static_cast<std::size_t>(head[2]) << 8 | head[3];
    if (length < 2) return kUpright;
    if (marker == kAPP1 && length - 2 >= kExifSignature.size()) {
      std::array<std::uint8_t, kExifSignature.size()> signature;
      if (bytes.ReadAt(offset + 4, signature.data(), signature.size()) != signature.size()) return kUpright;
      if (signature == kExifSignature) {
        std::vector<std::uint8_t> block(length - 2);
        if (bytes.ReadAt(offset + 4, block.data(), block.size()) != block.size()) return kUpright;
        return ExifBlockOrientation(block.data(), block.size());
      }
    }
    offset += 2 + length;
  }
  return kUpright;
}

int ExifBlockOrientation(const std::uint8_t* block, std::size_t size) {
  ExifData* data = exif_data_new();
  if (data == nullptr) return kUpright;
  // The block as it is: libexif would otherwise add the entries it deems mandatory.
  exif_data_unset_option(data, EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
  exif_data_load_data(data, block, static_cast<unsigned int>(size));
  const int orientation = ExifDataOrientation(data);
  exif_data_unref(data);
  return orientation;
}

int ExifDataOrientation(ExifData* data) {
  if (data == nullptr) return kUpright;
  const ExifEntry* entry = exif_content_get_entry(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
  if (entry == nullptr || entry->format != EXIF_FORMAT_SHORT || entry->components < 1 || entry->data == nullptr ||
      entry->size < 2) {
    return kUpright;
  }
  const int value = exif_get_short(entry->data, exif_data_get_byte_order(data));
  return IsOrientation(value) ? value : kUpright;
}

}  // namespace lumivane
