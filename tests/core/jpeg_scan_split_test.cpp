#include "picture/jpeg_scan_split.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/test_files.h"

namespace lumivane {
namespace {

// Only complete progressive pictures of several components are split; each half starts with the
// picture's headers and ends with its end marker, and together they hold every byte of it.
TEST(JpegScanSplit, SplitsOnlyCompleteProgressivePicturesOfSeveralComponents) {
  struct Case {
    const char* picture;
    bool split;
  } const cases[] = {
      {"photo_flower.jpg", true},
      {"photo_elephants.jpg", true},
      {"progressive_restart.jpg", true},
      {"photo_4k_restart.jpg", true},
      {"progressive_cmyk.jpg", true},
      {"colour.jpg", false},                 // baseline
      {"arithmetic.jpg", false},             // arithmetic coding
      {"progressive_grey.jpg", false},       // one component
      {"progressive_coarse.jpg", false},     // no coefficient reaches its last bit
      {"progressive_truncated.jpg", false},  // ends early
      {"progressive_late_adobe.jpg", false}, // an application segment after the first scan
      {"not_a_jpeg.jpg", false},
      {"empty.jpg", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    const std::string data = ReadWholeFile(Fixture(c.picture));
    MemoryJpegBytes bytes(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
    const std::optional<JpegScanSplit> split = SplitScansByComponent(bytes);
    ASSERT_EQ(split.has_value(), c.split);
    if (!split) continue;

    std::vector<int> held(data.size(), 0);
    for (const std::vector<JpegByteRange>* half : {&split->first, &split->others}) {
      ASSERT_FALSE(half->empty());
      EXPECT_EQ(half->front().offset, 0u);
      EXPECT_EQ(half->back().offset + half->back().size, data.size());
      for (const JpegByteRange& range : *half) {
        for (std::uint64_t i = range.offset; i < range.offset + range.size; ++i) ++held[i];
      }
    }
    for (std::size_t i = 0; i < data.size(); ++i) {
      ASSERT_GE(held[i], 1) << "byte " << i << " is in neither half";
    }
  }
}

// The segments of a JPEG before its first scan: offset and length of each, marker included.
std::vector<JpegByteRange> HeaderSegments(const std::string& data) {
  std::vector<JpegByteRange> segments;
  std::size_t at = 2;
  while (at + 4 <= data.size() && static_cast<unsigned char>(data[at + 1]) != 0xDA) {
    const std::size_t length = static_cast<unsigned char>(data[at + 2]) << 8 | static_cast<unsigned char>(data[at + 3]);
    segments.push_back({at, length + 2});
    at += length + 2;
  }
  return segments;
}

// The DC scans are read last by the first decoder: a picture that defines a DC table again
// between its scans is not split, since its DC scans would read the wrong table.
TEST(JpegScanSplit, ADcTableDefinedBetweenScansKeepsThePictureWhole) {
  std::string data = ReadWholeFile(Fixture("photo_4k.jpg"));
  std::string dcTable;
  for (const JpegByteRange& segment : HeaderSegments(data)) {
    if (static_cast<unsigned char>(data[segment.offset + 1]) == 0xC4 &&
        (static_cast<unsigned char>(data[segment.offset + 4]) >> 4) == 0) {
      dcTable = data.substr(segment.offset, segment.size);
    }
  }
  ASSERT_FALSE(dcTable.empty());
  // Just before the end marker, after every scan.
  data.insert(data.size() - 2, dcTable);
  MemoryJpegBytes bytes(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
  EXPECT_FALSE(SplitScansByComponent(bytes).has_value());
}

}  // namespace
}  // namespace lumivane
