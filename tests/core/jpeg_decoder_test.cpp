#include "jpeg_decoder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "bmp_writer.h"
#include "test_files.h"
#include "wallpaper_bitmap.h"

namespace lumivane {
namespace {

// Our bitmaps have djpeg's pixels: same library, same settings, same conversions.
TEST(JpegToBitmap, PixelsEqualDjpegs) {
  struct Case {
    const char* name;
    int bits;
  } const cases[] = {
      {"colour", 24},       {"arithmetic", 24},   {"progressive", 24}, {"grey", 8},
      {"odd_width", 24},    {"cmyk", 24},         {"photo_dune", 24},  {"photo_flower", 24},
      {"photo_elephants", 24},
      // A premature end keeps what was decoded; libjpeg fills in the rest, as djpeg does.
      {"truncated", 24},
  };
  ScratchFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string out = folder.File(std::string(c.name) + ".bmp");
    ASSERT_TRUE(SaveJpegAsBitmap(Fixture(std::string(c.name) + ".jpg"), out));
    const Bitmap ours = ReadBmp(out);
    const Bitmap reference = ReadBmp(Fixture(std::string(c.name) + ".ref.bmp"));
    ASSERT_GT(reference.width, 0);
    EXPECT_EQ(ours.width, reference.width);
    EXPECT_EQ(ours.height, reference.height);
    EXPECT_EQ(ours.bits, c.bits);
    EXPECT_EQ(reference.bits, c.bits);
    EXPECT_TRUE(ours.pixels == reference.pixels) << "pixels differ";
    if (c.bits == 8) {
      EXPECT_EQ(ours.palette.substr(0, 1024), reference.palette.substr(0, 1024));
    }
    EXPECT_EQ(ReadWholeFile(out).size(), BmpLayoutFor({ours.width, ours.height, c.bits / 8}).fileSize);
  }
}

// A JPEG whose frame header announces width x height.
std::string WithAnnouncedSize(std::string jpeg, int width, int height) {
  for (std::size_t i = 0; i + 9 < jpeg.size(); ++i) {
    const auto marker = static_cast<unsigned char>(jpeg[i + 1]);
    if (static_cast<unsigned char>(jpeg[i]) == 0xFF && (marker == 0xC0 || marker == 0xC1 || marker == 0xC2)) {
      jpeg[i + 5] = static_cast<char>(height >> 8);
      jpeg[i + 6] = static_cast<char>(height & 0xFF);
      jpeg[i + 7] = static_cast<char>(width >> 8);
      jpeg[i + 8] = static_cast<char>(width & 0xFF);
      return jpeg;
    }
  }
  ADD_FAILURE() << "no frame header";
  return jpeg;
}

class CountingSink : public JpegRowSink {
 public:
  bool Begin(const JpegFrame& f) override {
    frame = f;
    ++begins;
    return true;
  }
  bool Row(int, const std::uint8_t*) override {
    ++rows;
    return true;
  }
  JpegFrame frame;
  int begins = 0;
  int rows = 0;
};

TEST(JpegDecoder, HugeAnnouncedSizeIsRefusedBeforeAnyPixel) {
  const std::string colour = ReadWholeFile(Fixture("colour.jpg"));
  struct Case {
    int width;
    int height;
    JpegResult result;
  } const cases[] = {
      {65500, 65500, JpegResult::TooLarge},
      {10001, 10000, JpegResult::TooLarge},
      // Within the budget the header is believed; the data then runs out and libjpeg fills in.
      {2000, 1000, JpegResult::Ok},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    const std::string bomb = WithAnnouncedSize(colour, c.width, c.height);
    CountingSink sink;
    EXPECT_EQ(DecodeJpegMemory(reinterpret_cast<const std::uint8_t*>(bomb.data()), bomb.size(), sink),
              c.result);
    if (c.result == JpegResult::TooLarge) {
      EXPECT_EQ(sink.begins, 0);
    } else {
      EXPECT_EQ(sink.rows, c.height);
    }
  }
}

TEST(JpegDecoder, ReportsWhatKindOfFailure) {
  struct Case {
    const char* name;
    JpegResult result;
  } const cases[] = {
      {"missing.jpg", JpegResult::CannotOpen}, {"empty.jpg", JpegResult::NotDecodable},
      {"not_a_jpeg.jpg", JpegResult::NotDecodable}, {"header_only.jpg", JpegResult::NotDecodable},
      {"twelve_bit.jpg", JpegResult::NotDecodable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CountingSink sink;
    EXPECT_EQ(DecodeJpegFile(Fixture(c.name), sink), c.result);
    EXPECT_EQ(sink.rows, 0);
  }
}

TEST(JpegToBitmap, FailureLeavesTheOldBitmapWholeAndNoLitter) {
  ScratchFolder folder;
  const std::string bomb = folder.File("bomb.jpg");
  std::ofstream(bomb, std::ios::binary) << WithAnnouncedSize(ReadWholeFile(Fixture("colour.jpg")), 65500, 65500);
  const std::string bitmap = folder.File("Lumivane.bmp");
  ASSERT_TRUE(SaveJpegAsBitmap(Fixture("colour.jpg"), bitmap));
  const std::string before = ReadWholeFile(bitmap);

  for (const std::string& picture :
       {Fixture("missing.jpg"), Fixture("empty.jpg"), Fixture("not_a_jpeg.jpg"),
        Fixture("twelve_bit.jpg"), bomb}) {
    SCOPED_TRACE(picture);
    EXPECT_FALSE(SaveJpegAsBitmap(picture, bitmap));
    EXPECT_EQ(ReadWholeFile(bitmap), before);
  }
  // A folder that cannot be written to.
  EXPECT_FALSE(SaveJpegAsBitmap(Fixture("colour.jpg"), folder.File("no such folder/Lumivane.bmp")));
  const std::vector<std::string> expected{"Lumivane.bmp", "bomb.jpg"};
  EXPECT_EQ(folder.Names(), expected);

  // A new picture replaces the old bitmap.
  ASSERT_TRUE(SaveJpegAsBitmap(Fixture("grey.jpg"), bitmap));
  EXPECT_EQ(ReadBmp(bitmap).bits, 8);
}

}  // namespace
}  // namespace lumivane
