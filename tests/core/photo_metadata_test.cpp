#include "import/photo_metadata.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>

#include "core/test_files.h"
#include "import/photo_rules.h"

namespace lumivane {
namespace {

std::string Photo(const std::string& name) { return Fixture("photos/" + name); }

std::optional<PhotoMetadata> ReadFromMemory(const std::string& data) {
  MemoryJpegBytes bytes(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
  return ReadPhotoMetadata(bytes);
}

std::optional<PhotoMetadata> ReadFromFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  FileJpegBytes bytes(file);
  auto meta = ReadPhotoMetadata(bytes);
  std::fclose(file);
  return meta;
}

// Made by tests/fixtures/make_photo_fixtures.sh with exiftool, or by hand where exiftool would
// not write such a thing.
TEST(PhotoMetadata, ReadsWhatEachPhotoSaysAndPassesOverBrokenFiles) {
  struct Case {
    const char* photo;
    bool read;
    int width = 0, height = 0, orientation = 1;
    const char* title = "";
    const char* artist = "";
    const char* copyright = "";
    const char* taken = "";
  } const cases[] = {
      {"plain.jpg", true, 96, 60, 1, "", "", "", ""},
      {"exif_small.jpg", true, 96, 60, 3, "Dunes at dusk", "Ann Berg", "(c) 2024 Ann Berg", "2021:06:01 12:30:00"},
      {"exif_big.jpg", true, 5640, 3172, 3, "Dunes at dusk", "Ann Berg", "(c) 2024 Ann Berg", "2021:06:01 12:30:00"},
      {"description.jpg", true, 96, 60, 1, "Sand and sky", "Ann Berg", "Morvanta", ""},
      {"camera_filler.jpg", true, 96, 60, 1, "", "", "", ""},  // the camera's words are no title
      {"camera_filler_xmp.jpg", true, 96, 60, 1, "Harbour", "", "", ""},
      {"xmp_only.jpg", true, 96, 60, 1, "Dunen", "Ann Berg", "CC BY 4.0", ""},
      {"exif_and_xmp.jpg", true, 96, 60, 1, "Xmp title", "Exif Artist", "Xmp rights", ""},
      {"xmp_by_hand.jpg", true, 96, 60, 1, "Dunes", "First", "Plain rights", ""},
      {"utf8.jpg", true, 96, 60, 1, "Zürich – 東京", "Jörg Åström 🌅", "© Jörg", ""},
      {"latin1.jpg", true, 96, 60, 1, "", "Jörg Åström", "", ""},
      {"reserved.jpg", true, 96, 60, 1, "a*b=c", "x=y", "*", ""},
      {"orientation_1.jpg", true, 240, 60, 1, "", "", "", ""},
      {"orientation_2.jpg", true, 240, 60, 2, "", "", "", ""},
      {"orientation_3.jpg", true, 240, 60, 3, "", "", "", ""},
      {"orientation_4.jpg", true, 240, 60, 4, "", "", "", ""},
      {"orientation_5.jpg", true, 240, 60, 5, "", "", "", ""},
      {"orientation_6.jpg", true, 240, 60, 6, "", "", "", ""},
      {"orientation_7.jpg", true, 240, 60, 7, "", "", "", ""},
      {"orientation_8.jpg", true, 240, 60, 8, "", "", "", ""},
      {"orientation_9.jpg", true, 96, 60, 1, "", "", "", ""},   // out of range
      {"no_date.jpg", true, 96, 60, 1, "No clock", "", "", ""},  // a date of zeros
      {"long_xmp_title.jpg", true, 96, 60, 1, "", "", "", ""},   // the title is in extended XMP
      {"huge_xmp.jpg", true, 96, 60, 1, "Small title", "", "", ""},
      {"laughs.jpg", true, 96, 60, 1, "", "Ann Berg", "", ""},       // the packet refused whole
      {"xmp_broken.jpg", true, 96, 60, 1, "Kept", "", "", ""},       // what came before the break
      {"exif_offset_lies.jpg", true, 96, 60, 1, "Xmp title", "Xmp creator", "Xmp rights", ""},
      {"exif_count_lies.jpg", true, 96, 60, 1, "", "Ann Berg", "Morvanta", ""},
      {"fill_bytes.jpg", true, 96, 60, 1, "Sand and sky", "Ann Berg", "Morvanta", ""},
      {"truncated_pixels.jpg", true, 96, 60, 3, "Dunes at dusk", "Ann Berg", "(c) 2024 Ann Berg", "2021:06:01 12:30:00"},
      {"segment_too_long.jpg", false},
      {"segment_too_short.jpg", false},
      {"segment_length_one.jpg", false},
      {"truncated_header.jpg", false},
      {"no_frame.jpg", false},
      {"no_scan.jpg", false},
      {"not_a_jpeg.jpg", false},
      {"empty.jpg", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.photo);
    const std::string data = ReadWholeFile(Photo(c.photo));
    const std::optional<PhotoMetadata> meta = ReadFromMemory(data);
    ASSERT_EQ(meta.has_value(), c.read);
    const std::optional<PhotoMetadata> fromFile = ReadFromFile(Photo(c.photo));
    ASSERT_EQ(fromFile.has_value(), c.read);
    if (!meta) continue;
    EXPECT_EQ(meta->width, c.width);
    EXPECT_EQ(meta->height, c.height);
    EXPECT_EQ(meta->orientation, c.orientation);
    EXPECT_EQ(meta->title, c.title);
    EXPECT_EQ(meta->artist, c.artist);
    EXPECT_EQ(meta->copyright, c.copyright);
    EXPECT_EQ(meta->taken, c.taken);
    EXPECT_EQ(fromFile->title, meta->title);
    EXPECT_EQ(fromFile->bytesRead, meta->bytesRead);
    // Only the segments before the first scan, each byte once: up to and with the scan's length.
    const std::size_t scan = data.find("\xff\xda");
    ASSERT_NE(scan, std::string::npos);
    EXPECT_GT(meta->bytesRead, 0u);
    EXPECT_LE(meta->bytesRead, scan + 4);
  }
}

// A photo of 5640 x 3172 costs what the same photo of 96 x 60 costs; a 10 MB XMP packet is never
// read.
TEST(PhotoMetadata, BytesReadDoNotGrowWithPixelsOrPacketSize) {
  const std::string small = ReadWholeFile(Photo("exif_small.jpg"));
  const std::string big = ReadWholeFile(Photo("exif_big.jpg"));
  const std::string huge = ReadWholeFile(Photo("huge_xmp.jpg"));
  ASSERT_GT(big.size(), 1000 * small.size());
  ASSERT_GT(huge.size(), 10'000'000u);
  const auto smallMeta = ReadFromMemory(small);
  const auto bigMeta = ReadFromMemory(big);
  const auto hugeMeta = ReadFromMemory(huge);
  ASSERT_TRUE(smallMeta && bigMeta && hugeMeta);
  EXPECT_LE(bigMeta->bytesRead, smallMeta->bytesRead + 1024);
  EXPECT_LT(hugeMeta->bytesRead, 16u * 1024);
}

bool IsValidUtf8(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
    if (n == 0 || i + n > text.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += n;
  }
  return true;
}

// Long texts are cut to a few kilobytes on a character boundary.
TEST(PhotoMetadata, LongTextsAreCutOnACharacterBoundary) {
  const auto description = ReadFromMemory(ReadWholeFile(Photo("long_description.jpg")));  // 60,000 "D"
  const auto xpTitle = ReadFromMemory(ReadWholeFile(Photo("long_xp_title.jpg")));          // 20,000 "é"
  ASSERT_TRUE(description && xpTitle);
  EXPECT_EQ(description->title, std::string(4096, 'D'));
  EXPECT_GE(xpTitle->title.size(), 4000u);
  EXPECT_LE(xpTitle->title.size(), 4096u);
  EXPECT_TRUE(IsValidUtf8(xpTitle->title));
  EXPECT_EQ(xpTitle->title.find_first_not_of("é"), std::string::npos);
}

// A photo whose title and credits hold "*" and "=" becomes an entry whose fields still split where
// they should.
TEST(PhotoMetadata, ReservedCharactersOfAPhotoNeverReachTheEntry) {
  const auto meta = ReadFromMemory(ReadWholeFile(Photo("reserved.jpg")));
  ASSERT_TRUE(meta);
  EXPECT_EQ(PhotoTitle(*meta, "reserved.jpg"), "a+b-c");
  EXPECT_EQ(PhotoCredits(*meta, ""), "x-y, +");
}

}  // namespace
}  // namespace lumivane
