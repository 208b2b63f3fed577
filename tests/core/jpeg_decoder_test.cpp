#include "picture/jpeg_decoder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <new>
#include <vector>

#include "core/allocation_measure.h"
#include "core/jpeg_memory_limit.h"
#include "core/test_files.h"
#include "picture/bmp_writer.h"
#include "picture/wallpaper_bitmap.h"

namespace lumivane {
namespace {

// Our bitmaps have djpeg's pixels: same library, same settings, same conversions.
TEST(JpegToBitmap, PixelsEqualDjpegs) {
  struct Case {
    const char* name;
    int bits;
  } const cases[] = {
      {"colour", 24},       {"arithmetic", 24},   {"integer_dct", 24}, {"grey", 8},
      {"odd_width", 24},    {"cmyk", 24},         {"photo_dune", 24},  {"photo_flower", 24},
      {"photo_elephants", 24},
      // Progressive pictures read in two halves side by side: with restart markers, with four
      // components; and ones read in one piece: one component, coefficients short of their last
      // bits (which libjpeg smooths), a premature end.
      {"progressive_restart", 24}, {"progressive_cmyk", 24}, {"progressive_grey", 8},
      {"progressive_coarse", 24}, {"progressive_truncated", 24},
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

// Collects the decoded rows, top row first.
class RowsSink : public JpegRowSink {
 public:
  explicit RowsSink(int denominator) : denominator_(denominator) {}
  int ScaleDenominator(int, int) override { return denominator_; }
  bool Begin(const JpegFrame& f) override {
    frame = f;
    return true;
  }
  bool Row(int, const std::uint8_t* row) override {
    pixels.append(reinterpret_cast<const char*>(row), static_cast<std::size_t>(frame.width * frame.components));
    return true;
  }
  JpegFrame frame;
  std::string pixels;

 private:
  int denominator_;
};

// A bitmap's rows, top row first, without their padding.
std::string TopDownRows(const Bitmap& bitmap) {
  const std::size_t rowBytes = static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.bits / 8);
  const std::size_t stride = (rowBytes + 3) & ~std::size_t{3};
  std::string rows;
  for (std::int32_t y = bitmap.height - 1; y >= 0; --y) {
    rows.append(bitmap.pixels, static_cast<std::size_t>(y) * stride, rowBytes);
  }
  return rows;
}

// The screen saver decodes big progressive pictures at a DCT scale, from two halves of their
// scans read side by side (the 8 MB photographs, one with restart markers): the pixels are
// still djpeg's, from a file or from memory, and so are those of small pictures read whole.
TEST(JpegDecoder, ProgressivePicturesAtAScaleHaveDjpegsPixels) {
  struct Case {
    const char* picture;
    int denominator;
    const char* reference;
  } const cases[] = {
      {"photo_4k.jpg", 2, "photo_4k.half.ref.bmp"},
      {"photo_4k_restart.jpg", 4, "photo_4k_restart.quarter.ref.bmp"},
      {"photo_flower.jpg", 4, "photo_flower.quarter.ref.bmp"},
      {"progressive_restart.jpg", 2, "progressive_restart.half.ref.bmp"},
      {"photo_elephants.jpg", 1, "photo_elephants.ref.bmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    const std::string reference = TopDownRows(ReadBmp(Fixture(c.reference)));
    ASSERT_FALSE(reference.empty());
    RowsSink fromFile(c.denominator);
    ASSERT_EQ(DecodeJpegFile(Fixture(c.picture), fromFile), JpegResult::Ok);
    EXPECT_TRUE(fromFile.pixels == reference) << "pixels differ";

    const std::string bytes = ReadWholeFile(Fixture(c.picture));
    RowsSink fromMemory(c.denominator);
    ASSERT_EQ(DecodeJpegMemory(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), fromMemory),
              JpegResult::Ok);
    EXPECT_TRUE(fromMemory.pixels == reference) << "pixels differ";
  }
}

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

// Memory that cannot be had ends a decode cleanly, and says so: libjpeg's for a progressive
// picture's whole-picture arrays (one or two decoders, at full size or at a scale), and the
// sink's. A baseline picture needs no such arrays. Afterwards the same decode goes through, so
// nothing was left half done (the sanitizers' leak check sees what a decoder left undestroyed).
TEST(JpegDecoder, MemoryThatCannotBeHadEndsTheDecodeAsOutOfMemory) {
  auto options = [](JpegSplit split) {
    JpegDecodeOptions o;
    o.split = split;
    o.minOtherScanBytes = 0;
    o.minHardwareThreads = 1;
    return o;
  };
  struct Case {
    const char* picture;
    JpegDecodeOptions options;
    int denominator;
    JpegResult limited;
  } const cases[] = {
      {"photo_flower", options(JpegSplit::Auto), 1, JpegResult::OutOfMemory},
      {"progressive_restart", options(JpegSplit::Force), 2, JpegResult::OutOfMemory},
      {"progressive_grey", options(JpegSplit::Forbid), 1, JpegResult::OutOfMemory},
      {"photo_elephants", options(JpegSplit::Auto), 8, JpegResult::OutOfMemory},  // its DC scans alone
      {"colour", options(JpegSplit::Auto), 1, JpegResult::Ok},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    const std::string path = Fixture(std::string(c.picture) + ".jpg");
    const std::string bytes = ReadWholeFile(path);
    {
      const JpegMemoryLimit limit("1");
      RowsSink fromFile(c.denominator);
      EXPECT_EQ(DecodeJpegFile(path, fromFile, c.options), c.limited);
      RowsSink fromMemory(c.denominator);
      EXPECT_EQ(DecodeJpegMemory(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), fromMemory,
                                 c.options),
                c.limited);
    }
    RowsSink whole(c.denominator);
    EXPECT_EQ(DecodeJpegFile(path, whole, c.options), JpegResult::Ok);
    EXPECT_EQ(whole.pixels.size(), static_cast<std::size_t>(whole.frame.width) * whole.frame.height * whole.frame.components);
  }

  // A sink whose memory runs out when it makes room for the picture, or part way down it.
  class Starved : public JpegRowSink {
   public:
    explicit Starved(int atRow) : atRow_(atRow) {}
    bool Begin(const JpegFrame&) override {
      if (atRow_ < 0) throw std::bad_alloc();
      return true;
    }
    bool Row(int y, const std::uint8_t*) override {
      if (y == atRow_) throw std::bad_alloc();
      return true;
    }

   private:
    int atRow_;
  };
  for (const char* picture : {"colour", "photo_flower", "turned_6"}) {
    for (const int atRow : {-1, 5}) {
      SCOPED_TRACE(std::string(picture) + " at row " + std::to_string(atRow));
      Starved sink(atRow);
      EXPECT_EQ(DecodeJpegFile(Fixture(std::string(picture) + ".jpg"), sink), JpegResult::OutOfMemory);
    }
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

// Whether a picture is read in two halves is the options' choice; either way its pixels are
// djpeg's. An application segment after the first scan (an Adobe segment that would turn the
// first half's colours to RGB) keeps the picture whole.
// At an eighth of its size a progressive picture whose components are all scaled by eight (no
// chroma subsampled in both directions) is read from its DC scans alone: the pixels are djpeg's
// all the same, from a file and from memory, with restart markers too. Other pictures are read
// whole, and so is every picture when the options forbid leaving scans out.
TEST(JpegDecoder, AnEighthOfAProgressivePictureIsReadFromItsDcScansWithDjpegsPixels) {
  struct Case {
    const char* picture;
    bool dcOnly;
  } const cases[] = {
      {"photo_4k", true},           // 4:2:2
      {"photo_4k_restart", true},   // 4:2:2, restart markers
      {"photo_elephants", true},    // 4:4:4
      {"photo_flower", false},      // 4:2:0: the chroma is scaled by four and reads AC coefficients
      {"progressive_cmyk", false},  // subsampled likewise
      {"progressive_grey", false},  // one component: read whole
      {"colour", false},            // baseline
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    const std::string reference = TopDownRows(ReadBmp(Fixture(std::string(c.picture) + ".eighth.ref.bmp")));
    ASSERT_FALSE(reference.empty());
    for (const JpegSplit split : {JpegSplit::Auto, JpegSplit::Forbid}) {
      JpegDecodeOptions o;
      o.split = split;
      bool dcOnly = false;
      o.wasDcOnly = &dcOnly;
      RowsSink fromFile(8);
      ASSERT_EQ(DecodeJpegFile(Fixture(std::string(c.picture) + ".jpg"), fromFile, o), JpegResult::Ok);
      EXPECT_EQ(dcOnly, c.dcOnly && split == JpegSplit::Auto);
      EXPECT_TRUE(fromFile.pixels == reference) << "pixels differ";
      const std::string bytes = ReadWholeFile(Fixture(std::string(c.picture) + ".jpg"));
      RowsSink fromMemory(8);
      ASSERT_EQ(DecodeJpegMemory(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), fromMemory, o),
                JpegResult::Ok);
      EXPECT_TRUE(fromMemory.pixels == reference) << "pixels differ";
    }
  }
}

TEST(JpegDecoder, SplitIsTheOptionsChoiceAndKeepsDjpegsPixels) {
  auto options = [](JpegSplit split, std::uint64_t minBytes = kMinOtherScanBytes, unsigned threads = 2,
                    std::uint64_t maxPixels = kMaxSplitPixels) {
    JpegDecodeOptions o;
    o.split = split;
    o.minOtherScanBytes = minBytes;
    o.minHardwareThreads = threads;
    o.maxSplitPixels = maxPixels;
    return o;
  };
  struct Case {
    const char* picture;
    JpegDecodeOptions options;
    bool split;
  } const cases[] = {
      {"progressive_restart", options(JpegSplit::Auto), false},  // far below a megabyte
      {"progressive_restart", options(JpegSplit::Force), true},
      {"progressive_restart", options(JpegSplit::Auto, 0, 1), true},
      {"progressive_restart", options(JpegSplit::Force, 0, 1, 227 * 149 - 1), false},
      {"progressive_cmyk", options(JpegSplit::Force), true},
      {"photo_flower", options(JpegSplit::Auto, 0, 1), true},
      {"photo_elephants", options(JpegSplit::Forbid, 0, 1), false},
      {"colour", options(JpegSplit::Force), false},            // baseline
      {"progressive_grey", options(JpegSplit::Force), false},  // one component
      {"progressive_late_adobe", options(JpegSplit::Force), false},
      {"progressive_late_adobe", options(JpegSplit::Forbid), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + (c.split ? " split" : " whole"));
    const std::string reference = TopDownRows(ReadBmp(Fixture(std::string(c.picture) + ".ref.bmp")));
    ASSERT_FALSE(reference.empty());
    bool split = !c.split;
    JpegDecodeOptions o = c.options;
    o.wasSplit = &split;
    RowsSink fromFile(1);
    ASSERT_EQ(DecodeJpegFile(Fixture(std::string(c.picture) + ".jpg"), fromFile, o), JpegResult::Ok);
    EXPECT_EQ(split, c.split);
    EXPECT_TRUE(fromFile.pixels == reference) << "pixels differ";
    const std::string bytes = ReadWholeFile(Fixture(std::string(c.picture) + ".jpg"));
    RowsSink fromMemory(1);
    split = !c.split;
    ASSERT_EQ(DecodeJpegMemory(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), fromMemory, o),
              JpegResult::Ok);
    EXPECT_EQ(split, c.split);
    EXPECT_TRUE(fromMemory.pixels == reference) << "pixels differ";
  }
}

// The picture with copies of its second scan's header (and no data) added before its end: each
// is one more scan over every block.
std::string WithEmptyScans(const std::string& jpeg, int copies) {
  std::vector<std::size_t> scans;
  for (std::size_t i = 0; i + 1 < jpeg.size(); ++i) {
    if (static_cast<unsigned char>(jpeg[i]) == 0xFF && static_cast<unsigned char>(jpeg[i + 1]) == 0xDA) scans.push_back(i);
  }
  if (scans.size() < 2) {
    ADD_FAILURE() << "fewer than two scans";
    return jpeg;
  }
  const std::size_t at = scans[1];
  const std::size_t length = static_cast<unsigned char>(jpeg[at + 2]) << 8 | static_cast<unsigned char>(jpeg[at + 3]);
  const std::string header = jpeg.substr(at, length + 2);
  std::string out = jpeg.substr(0, jpeg.size() - 2);
  for (int i = 0; i < copies; ++i) out += header;
  return out + jpeg.substr(jpeg.size() - 2);
}

int ScanCount(const std::string& jpeg) {
  int scans = 0;
  for (std::size_t i = 0; i + 1 < jpeg.size(); ++i) {
    if (static_cast<unsigned char>(jpeg[i]) == 0xFF && static_cast<unsigned char>(jpeg[i + 1]) == 0xDA) ++scans;
  }
  return scans;
}

// A small file with thousands of empty scans would keep libjpeg going over every block once per
// scan for minutes; past the scan limit the decode is given up, and the picture is passed over
// as every bad picture is.
TEST(JpegDecoder, PictureWithMoreScansThanTheLimitIsGivenUp) {
  const std::string grey = ReadWholeFile(Fixture("progressive_grey.jpg"));
  const int own = ScanCount(grey);
  ASSERT_GT(own, 2);
  struct Case {
    int scans;
    JpegResult result;
  } const cases[] = {
      {kMaxJpegScans, JpegResult::Ok},
      {kMaxJpegScans + 1, JpegResult::NotDecodable},
      {2000, JpegResult::NotDecodable},
  };
  ScratchFolder folder;
  const std::string bitmap = folder.File("Lumivane.bmp");
  ASSERT_TRUE(SaveJpegAsBitmap(Fixture("colour.jpg"), bitmap));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scans);
    const std::string before = ReadWholeFile(bitmap);
    const std::string jpeg = WithEmptyScans(grey, c.scans - own);
    ASSERT_EQ(ScanCount(jpeg), c.scans);
    CountingSink sink;
    EXPECT_EQ(DecodeJpegMemory(reinterpret_cast<const std::uint8_t*>(jpeg.data()), jpeg.size(), sink), c.result);
    const std::string path = folder.File("scans.jpg");
    std::ofstream(path, std::ios::binary) << jpeg;
    EXPECT_EQ(SaveJpegAsBitmap(path, bitmap), c.result == JpegResult::Ok);
    if (c.result != JpegResult::Ok) {
      EXPECT_TRUE(ReadWholeFile(bitmap) == before) << "the old bitmap changed";
    }
  }
}

// The limit holds on the two-thread path too: the scans of both halves count.
TEST(JpegDecoder, ScanLimitCountsTheScansOfBothHalves) {
  const std::string path = Fixture("progressive_restart.jpg");
  const int scans = ScanCount(ReadWholeFile(path));
  for (int limit : {scans - 1, scans}) {
    SCOPED_TRACE(limit);
    JpegDecodeOptions o;
    o.split = JpegSplit::Force;
    o.maxScans = limit;
    bool split = false;
    o.wasSplit = &split;
    CountingSink sink;
    EXPECT_EQ(DecodeJpegFile(path, sink, o), limit >= scans ? JpegResult::Ok : JpegResult::NotDecodable);
    EXPECT_EQ(split, limit >= scans);
  }
}

// A header that claims 65500 x 65500 pixels is refused before libjpeg allocates anything for the
// picture: what the decode takes stays small, where a believed header of a progressive picture
// takes its whole coefficient arrays.
TEST(JpegDecoder, HugeAnnouncedSizeIsRefusedBeforeAnyLargeAllocation) {
  if (!AllocationMeasure::Available()) GTEST_SKIP() << "no allocation measure in this build";
  for (const char* picture : {"colour.jpg", "progressive_restart.jpg"}) {
    SCOPED_TRACE(picture);
    const std::string bomb = WithAnnouncedSize(ReadWholeFile(Fixture(picture)), 65500, 65500);
    Allocations taken;
    {
      AllocationMeasure measure;
      CountingSink sink;
      EXPECT_EQ(DecodeJpegMemory(reinterpret_cast<const std::uint8_t*>(bomb.data()), bomb.size(), sink),
                JpegResult::TooLarge);
      taken = measure.Taken();
    }
    EXPECT_LT(taken.largest, 256u * 1024) << "largest allocation";
    EXPECT_LT(taken.total, 1024u * 1024) << "all allocations";
  }
  // The measure sees libjpeg's allocations: a believed 2000 x 1000 progressive picture takes its
  // coefficients, two bytes each for every pixel of each component.
  const std::string believed = WithAnnouncedSize(ReadWholeFile(Fixture("progressive_restart.jpg")), 2000, 1000);
  AllocationMeasure measure;
  CountingSink sink;
  DecodeJpegMemory(reinterpret_cast<const std::uint8_t*>(believed.data()), believed.size(), sink);
  EXPECT_GT(measure.Taken().total, 2u * 2000 * 1000);
}

}  // namespace
}  // namespace lumivane
