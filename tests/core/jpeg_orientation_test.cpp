// Pictures tagged with an EXIF orientation come out of the decoder upright: their pixels, their
// size and the scale they are decoded at. The pictures are a small photograph tagged by exiftool;
// the references are djpeg's pixels of the untagged photograph, turned by ImageMagick, and those
// of jpegtran's own transforms of it (tests/fixtures/make_jpeg_fixtures.sh).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/test_files.h"
#include "picture/jpeg_decoder.h"
#include "picture/orientation.h"
#include "picture/wallpaper_bitmap.h"

namespace lumivane {
namespace {

// Collects the decoded picture, decoded at the given scale.
class PixelsSink : public JpegRowSink {
 public:
  explicit PixelsSink(int denominator = 1) : denominator_(denominator) {}
  int ScaleDenominator(int width, int height) override {
    askedWidth = width;
    askedHeight = height;
    return denominator_;
  }
  bool Begin(const JpegFrame& frame) override {
    pixels = {frame.width, frame.height, frame.components, {}};
    return true;
  }
  bool Row(int, const std::uint8_t* row) override {
    pixels.rows.append(reinterpret_cast<const char*>(row),
                       static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.components));
    return true;
  }
  Pixels pixels;
  int askedWidth = 0;
  int askedHeight = 0;

 private:
  int denominator_;
};

Pixels Decoded(const std::string& path) {
  PixelsSink sink;
  EXPECT_EQ(DecodeJpegFile(path, sink), JpegResult::Ok) << path;
  return sink.pixels;
}

// Where the stored picture's top-left corner stands once the picture is upright.
enum class Corner { TopLeft, TopRight, BottomRight, BottomLeft };

// Every orientation, in colour and in grey: the pixels are exactly those of the untagged picture
// turned, both as the decoder gives them and in the wallpaper bitmap; and they are those of
// jpegtran's transform of the same picture, where jpegtran's picture (trimmed to whole blocks)
// lies in ours.
TEST(JpegOrientation, EachOrientationStandsThePictureUprightAsJpegtranTurnsIt) {
  struct Case {
    int orientation;
    Corner corner;
  } const cases[] = {
      {1, Corner::TopLeft},  {2, Corner::TopRight}, {3, Corner::BottomRight}, {4, Corner::BottomLeft},
      {5, Corner::TopLeft},  {6, Corner::TopRight}, {7, Corner::BottomRight}, {8, Corner::BottomLeft},
  };
  ScratchFolder folder;
  for (const char* picture : {"turned", "turned_grey"}) {
    for (const Case& c : cases) {
      const std::string name = std::string(picture) + "_" + std::to_string(c.orientation);
      SCOPED_TRACE(name);
      const Pixels ours = Decoded(Fixture(name + ".jpg"));
      const Pixels upright = ReadPnm(Fixture(name + ".upright.pnm"));
      ASSERT_GT(upright.width, 0);
      EXPECT_EQ(upright.width, SwapsSides(c.orientation) ? 23 : 37);
      EXPECT_TRUE(ours == upright) << "pixels differ";

      const std::string bitmap = folder.File(name + ".bmp");
      ASSERT_TRUE(SaveJpegAsBitmap(Fixture(name + ".jpg"), bitmap));
      EXPECT_TRUE(PixelsOf(ReadBmp(bitmap)) == upright) << "the bitmap's pixels differ";

      const Pixels turned = ReadPnm(Fixture(name + ".jpegtran.pnm"));
      ASSERT_GT(turned.width, 0);
      ASSERT_EQ(turned.components, ours.components);
      // -trim drops less than a block at the stored right and bottom edges.
      ASSERT_LE(turned.width, ours.width);
      ASSERT_LE(turned.height, ours.height);
      EXPECT_LT(ours.width - turned.width, 8);
      EXPECT_LT(ours.height - turned.height, 8);
      const bool right = c.corner == Corner::TopRight || c.corner == Corner::BottomRight;
      const bool bottom = c.corner == Corner::BottomRight || c.corner == Corner::BottomLeft;
      const int left = right ? ours.width - turned.width : 0;
      const int top = bottom ? ours.height - turned.height : 0;
      int most = 0;
      const std::size_t components = static_cast<std::size_t>(ours.components);
      for (int y = 0; y < turned.height; ++y) {
        for (std::size_t i = 0; i < static_cast<std::size_t>(turned.width) * components; ++i) {
          const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(turned.width) * components + i;
          const std::size_t ourAt = (static_cast<std::size_t>(y + top) * static_cast<std::size_t>(ours.width) +
                                     static_cast<std::size_t>(left)) * components + i;
          most = std::max(most, std::abs(static_cast<unsigned char>(turned.rows[at]) -
                                         static_cast<unsigned char>(ours.rows[ourAt])));
        }
      }
      // A mirror keeps each block's rows as rows: jpegtran's blocks decode to exactly our
      // pixels. A transposing transform swaps each block's rows and columns, which libjpeg's
      // integer inverse DCT rounds differently (columns first, then rows, a rounding after
      // each): a sample may differ by one step, and the colour conversion widens that to at
      // most 3 (blue takes one step of luminance and 1.772 of chroma). A wrong turn misses by
      // far more.
      if (SwapsSides(c.orientation)) {
        EXPECT_LE(most, 3);
      } else {
        EXPECT_EQ(most, 0);
      }
    }
  }
}

// Only an orientation turns a picture: none, 0 and 9 leave it as stored; the tag is read in
// either byte order.
TEST(JpegOrientation, OnlyAnOrientationTurnsThePicture) {
  struct Case {
    const char* picture;
    const char* reference;
  } const cases[] = {
      {"turned.jpg", "turned.pnm"},  // no EXIF block at all
      {"turned_0.jpg", "turned.pnm"},
      {"turned_9.jpg", "turned.pnm"},
      {"turned_6_intel.jpg", "turned_6.upright.pnm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    const Pixels reference = ReadPnm(Fixture(c.reference));
    ASSERT_GT(reference.width, 0);
    EXPECT_TRUE(Decoded(Fixture(c.picture)) == reference) << "pixels differ";
  }
}

std::uint32_t BigEndian(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = 0; i < size; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return value;
}

void PutBigEndian(std::string& bytes, std::size_t at, int size, std::uint32_t value) {
  for (int i = size - 1; i >= 0; --i, value >>= 8) bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(value & 0xFF);
}

// A broken EXIF block is passed over: the picture decodes as stored.
TEST(JpegOrientation, ABrokenExifBlockIsPassedOver) {
  const std::string tagged = ReadWholeFile(Fixture("turned_6.jpg"));
  const std::size_t block = tagged.find(std::string("Exif\0\0", 6));
  ASSERT_NE(block, std::string::npos);
  // exiftool's block: big-endian, the first IFD right after the header, the orientation its
  // first entry (tag, type, count, value).
  const std::size_t tiff = block + 6;
  ASSERT_EQ(tagged.substr(tiff, 2), "MM");
  const std::size_t ifd = tiff + BigEndian(tagged, tiff + 4, 4);
  const std::size_t entry = ifd + 2;
  ASSERT_EQ(BigEndian(tagged, entry, 2), 0x0112u);
  ASSERT_EQ(BigEndian(tagged, entry + 8, 2), 6u);
  const std::size_t lengthAt = block - 2;  // the APP1 segment's length

  struct Case {
    const char* what;
    std::size_t at;
    int size;
    std::uint32_t value;
  } const cases[] = {
      {"an unknown byte order", tiff, 2, 0x5858},
      {"the first IFD beyond the block", tiff + 4, 4, 0x7FFFFFF0},
      {"the orientation as text", entry + 2, 2, 2},
      {"the orientation without a value", entry + 4, 4, 0},
      // The segment lies about its size: it ends inside the orientation's entry, and libjpeg
      // passes over the rest of the block.
      {"a block cut short", lengthAt, 2, static_cast<std::uint32_t>(entry + 6 - block + 2)},
      {"a block of its signature alone", lengthAt, 2, 2 + 6},
  };
  const Pixels stored = ReadPnm(Fixture("turned.pnm"));
  ASSERT_GT(stored.width, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string broken = tagged;
    PutBigEndian(broken, c.at, c.size, c.value);
    PixelsSink sink;
    ASSERT_EQ(DecodeJpegMemory(reinterpret_cast<const std::uint8_t*>(broken.data()), broken.size(), sink),
              JpegResult::Ok);
    EXPECT_TRUE(sink.pixels == stored) << "pixels differ";
  }
}

// The EXIF block is found behind other header segments: an XMP packet (an APP1 segment too), a
// comment and fill bytes before its marker.
TEST(JpegOrientation, TheExifBlockIsFoundBehindOtherSegments) {
  const std::string tagged = ReadWholeFile(Fixture("turned_6.jpg"));
  ASSERT_EQ(tagged.substr(0, 2), "\xFF\xD8");
  const std::string xmp = std::string("http://ns.adobe.com/xap/1.0/\0", 29) + "<x:xmpmeta xmlns:x='adobe:ns:meta/'/>";
  const std::string comment = "a comment";
  auto segment = [](char marker, const std::string& data) {
    const std::size_t length = data.size() + 2;
    return std::string{'\xFF', marker, static_cast<char>(length >> 8), static_cast<char>(length & 0xFF)} + data;
  };
  const std::string moved = tagged.substr(0, 2) + segment('\xE1', xmp) + segment('\xFE', comment) + "\xFF\xFF" +
                            tagged.substr(2);
  PixelsSink sink;
  ASSERT_EQ(DecodeJpegMemory(reinterpret_cast<const std::uint8_t*>(moved.data()), moved.size(), sink), JpegResult::Ok);
  EXPECT_TRUE(sink.pixels == ReadPnm(Fixture("turned_6.upright.pnm"))) << "pixels differ";
}

// The size a caller is told and the size it chooses the scale by are the upright ones; the
// picture is turned at the scale it is decoded at.
TEST(JpegOrientation, SizeAndScaleAreThoseOfTheUprightPicture) {
  const auto frame = ReadJpegFrame(Fixture("turned_6.jpg"));
  ASSERT_TRUE(frame.has_value());
  EXPECT_EQ(frame->width, 23);
  EXPECT_EQ(frame->height, 37);

  PixelsSink half(2);
  ASSERT_EQ(DecodeJpegFile(Fixture("turned_6.jpg"), half), JpegResult::Ok);
  EXPECT_EQ(half.askedWidth, 23);
  EXPECT_EQ(half.askedHeight, 37);
  const Pixels reference = ReadPnm(Fixture("turned_6.half.upright.pnm"));
  ASSERT_EQ(reference.width, 12);
  EXPECT_TRUE(half.pixels == reference) << "pixels differ";
}

}  // namespace
}  // namespace lumivane
