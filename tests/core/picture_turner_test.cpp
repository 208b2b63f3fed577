// A turned picture stands upright without being held whole: the turner puts stored rows at their
// upright places, in bands when the sides swap, and gives the very pixels of the whole-picture
// turn (upright_sink.h); the scaler and the wallpaper bitmap turn through it.
#include "picture/picture_turner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/allocation_measure.h"
#include "core/made_pictures.h"
#include "core/test_files.h"
#include "picture/area_scaler.h"
#include "picture/bmp_writer.h"
#include "picture/jpeg_decoder.h"
#include "picture/orientation.h"
#include "picture/upright_sink.h"
#include "picture/wallpaper_bitmap.h"

namespace lumivane {
namespace {

// Whole rows in memory, top row first, unpadded; holds its rows or not, as asked.
class Image : public ScaledImageTarget {
 public:
  explicit Image(bool holds = true) : holds_(holds) {}
  bool Begin(int w, int h, int c) override {
    width = w;
    height = h;
    components = c;
    pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * static_cast<std::size_t>(c), 0);
    return true;
  }
  std::uint8_t* Row(int y) override {
    return pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * static_cast<std::size_t>(components);
  }
  bool HoldsRows() const override { return holds_; }
  int width = 0, height = 0, components = 0;
  std::vector<std::uint8_t> pixels;

 private:
  bool holds_;
};

// The decoder's sink for upright rows, collecting them.
class Collected : public JpegRowSink {
 public:
  bool Begin(const JpegFrame& frame) override { return image.Begin(frame.width, frame.height, frame.components); }
  bool Row(int y, const std::uint8_t* pixels) override {
    std::copy_n(pixels, static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.components), image.Row(y));
    return true;
  }
  Image image;
};

std::uint8_t StoredValue(int x, int y, int k) { return static_cast<std::uint8_t>(x * 7 + y * 31 + k * 101); }

// Every orientation, grey and colour, with bands of the fewest rows (a short last band) and with
// one band for the whole picture: the pixels of the whole-picture turn, and the window of them that
// a cropped target keeps.
TEST(PictureTurner, PutsEachStoredPixelWhereTheWholePictureTurnPutsIt) {
  const int width = 23, height = 37;
  for (int components : {1, 3}) {
    for (int orientation = 1; orientation <= 8; ++orientation) {
      for (std::size_t bandBytes : {std::size_t{1}, kTurnBandBytes}) {
        SCOPED_TRACE(std::to_string(components) + " components, orientation " + std::to_string(orientation) +
                     ", band bytes " + std::to_string(bandBytes));
        Collected whole;
        UprightSink reference(whole, orientation);
        Image turned;
        PictureTurner turner;
        turner.Turn(orientation, turned, bandBytes);
        Image window;
        CroppedImageTarget cropped(3, 5, 11, 13, window);
        PictureTurner croppedTurner;
        croppedTurner.Turn(orientation, cropped, bandBytes);
        const JpegFrame frame{width, height, components};
        ASSERT_TRUE(orientation == 1 ? whole.Begin(frame) : reference.Begin(frame));
        ASSERT_TRUE(turner.Begin(width, height, components));
        ASSERT_TRUE(croppedTurner.Begin(width, height, components));
        std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * static_cast<std::size_t>(components));
        for (int y = 0; y < height; ++y) {
          for (int x = 0; x < width; ++x) {
            for (int k = 0; k < components; ++k) row[static_cast<std::size_t>(x * components + k)] = StoredValue(x, y, k);
          }
          ASSERT_TRUE(orientation == 1 ? whole.Row(y, row.data()) : reference.Row(y, row.data()));
          // As the scaler hands them on (Row, RowDone), and as the decoder does (Take).
          std::copy(row.begin(), row.end(), turner.Row(y));
          turner.RowDone(y);
          ASSERT_TRUE(croppedTurner.Take(y, row.data()));
        }
        EXPECT_TRUE(turner.Ok());
        EXPECT_EQ(turned.width, whole.image.width);
        EXPECT_EQ(turned.height, whole.image.height);
        EXPECT_TRUE(turned.pixels == whole.image.pixels) << "pixels differ";
        ASSERT_EQ(window.width, 11);
        ASSERT_EQ(window.height, 13);
        bool same = true;
        for (int y = 0; y < 13; ++y) {
          same = same && std::equal(window.Row(y), window.Row(y) + 11 * components,
                                    whole.image.Row(y + 5) + 3 * components);
        }
        EXPECT_TRUE(same) << "the cropped window differs";
      }
    }
  }
}

TEST(PictureTurner, BandsHoldAFewMegabytesOfRows) {
  struct Case {
    std::size_t rowBytes;
    int height;
    int rows;
  } const cases[] = {
      {37500, 8000, static_cast<int>(kTurnBandBytes / 37500)},  // 100 million colour pixels: bytes
      {5040, 1050, 1050 / kTurnBandsAtLeast},                   // a small photograph: a sixteenth
      {std::size_t{1} << 30, 10000, kMinTurnBandRows},          // at least a few rows
      {100, 100, kMinTurnBandRows},
      {100, 5, 5},  // never more rows than the picture's
      {100, 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(TurnBandRows(c.rowBytes, c.height), c.rows) << c.rowBytes << " x " << c.height;
}

// A turned photograph scaled for the screen: scaled as stored and put turned into a target that
// holds its rows, or turned whole by the decoder and then scaled (a target that does not). The
// two sum the same areas in another order, which may round a sample one step apart.
TEST(PictureTurner, TheScalerTurnsWhatItScaledAsTheDecoderWould) {
  for (const char* picture : {"turned", "turned_grey"}) {
    for (int orientation = 1; orientation <= 8; ++orientation) {
      const std::string name = std::string(picture) + "_" + std::to_string(orientation) + ".jpg";
      for (const auto& [w, h] : {std::pair{11, 17}, std::pair{15, 9}, std::pair{46, 74}}) {
        SCOPED_TRACE(name + " at " + std::to_string(w) + " x " + std::to_string(h));
        Image held(true), streamed(false);
        AreaScaler heldScaler(w, h, held), streamedScaler(w, h, streamed);
        ASSERT_EQ(DecodeJpegFile(Fixture(name), heldScaler), JpegResult::Ok);
        ASSERT_EQ(DecodeJpegFile(Fixture(name), streamedScaler), JpegResult::Ok);
        ASSERT_EQ(held.width, w);
        ASSERT_EQ(held.height, h);
        ASSERT_EQ(held.pixels.size(), streamed.pixels.size());
        int most = 0;
        for (std::size_t i = 0; i < held.pixels.size(); ++i) most = std::max(most, std::abs(held.pixels[i] - streamed.pixels[i]));
        EXPECT_LE(most, 1);
      }
    }
  }
}

std::string BitmapOfRows(const Pixels& upright, const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  EXPECT_NE(file, nullptr);
  BmpFileSink sink(file);
  EXPECT_TRUE(sink.Begin({upright.width, upright.height, upright.components}));
  const std::size_t rowBytes = static_cast<std::size_t>(upright.width) * static_cast<std::size_t>(upright.components);
  for (int y = 0; y < upright.height; ++y) {
    EXPECT_TRUE(sink.Row(y, reinterpret_cast<const std::uint8_t*>(upright.rows.data()) + rowBytes * static_cast<std::size_t>(y)));
  }
  std::fclose(file);
  return ReadWholeFile(path);
}

// The wallpaper bitmap of a turned picture, written in place band by band, is byte for byte the
// bitmap of the upright rows written one after another.
TEST(PictureTurner, TheTurnedBitmapIsTheBitmapOfTheUprightRows) {
  ScratchFolder folder;
  for (const char* picture : {"turned", "turned_grey"}) {
    for (int orientation = 1; orientation <= 8; ++orientation) {
      const std::string name = std::string(picture) + "_" + std::to_string(orientation);
      SCOPED_TRACE(name);
      const Pixels upright = ReadPnm(Fixture(name + ".upright.pnm"));
      ASSERT_GT(upright.width, 0);
      ASSERT_TRUE(SaveJpegAsBitmap(Fixture(name + ".jpg"), folder.File(name + ".bmp")));
      const std::string ours = ReadWholeFile(folder.File(name + ".bmp"));
      const std::string rows = BitmapOfRows(upright, folder.File(name + ".rows.bmp"));
      EXPECT_EQ(ours.size(), BmpLayoutFor({upright.width, upright.height, upright.components}).fileSize);
      EXPECT_TRUE(ours == rows) << "the bitmaps differ";
    }
  }
}

// An EXIF block holding only an orientation, put right after the start of a JPEG file.
void TagOrientation(const std::string& path, int orientation) {
  std::string bytes = ReadWholeFile(path);
  const std::string tiff = std::string("MM\0*\0\0\0\x08", 8) + std::string("\0\x01", 2) +  // one entry
                           std::string("\x01\x12\0\x03\0\0\0\x01\0", 9) + static_cast<char>(orientation) +
                           std::string("\0\0", 2) + std::string(4, '\0');  // no next IFD
  const std::string exif = std::string("Exif\0\0", 6) + tiff;
  const std::size_t length = exif.size() + 2;
  const std::string segment = std::string("\xFF\xE1") + static_cast<char>(length >> 8) + static_cast<char>(length & 0xFF) + exif;
  bytes.insert(2, segment);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

// A 32-bit program has 2 GB of address space, in pieces: a photograph of 100 million pixels
// turned a quarter becomes the wallpaper without asking for anything near the picture's size
// (the whole-picture turn asked for all of it at once).
TEST(PictureTurner, AHundredMegapixelTurnedPhotographBecomesTheWallpaperInAFewMegabytes) {
  if (!AllocationMeasure::Available()) GTEST_SKIP() << "no allocation measure in this build";
  ScratchFolder folder;
  const std::string photo = folder.File("big.jpg");
  const int width = 12500, height = 8000;  // 100 million pixels
  WriteCheckerJpeg(photo, width, height, 64);
  TagOrientation(photo, 6);
  const std::string bitmap = folder.File("Lumivane.bmp");
  Allocations taken;
  {
    AllocationMeasure measure;
    ASSERT_EQ(SaveJpegAsBitmapAt(photo, bitmap), BitmapSave::Saved);
    taken = measure.Taken();
  }
  const std::size_t picture = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  EXPECT_LE(taken.largest, kTurnBandBytes + 64u * 1024) << "largest allocation";
  EXPECT_LT(taken.total, picture / 8) << "all allocations";
  // Stood upright: 8000 x 12500, the stored top-left corner at the upright top right.
  const Bitmap written = ReadBmp(bitmap);
  ASSERT_EQ(written.width, height);
  ASSERT_EQ(written.height, width);
  const auto at = [&](int x, int y) {
    const std::size_t stride = (static_cast<std::size_t>(written.width) + 3) & ~std::size_t{3};
    return static_cast<unsigned char>(written.pixels[stride * static_cast<std::size_t>(written.height - 1 - y) + static_cast<std::size_t>(x)]);
  };
  // Upright (x, y) is stored (y, height - 1 - x); away from the squares' edges, where the
  // encoding keeps the value within a few steps.
  for (const auto& [x, y] : {std::pair{32, 32}, std::pair{7968, 32}, std::pair{32, 12468}, std::pair{4000, 6000}}) {
    SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
    EXPECT_NEAR(at(x, y), CheckerValue(y, height - 1 - x, 64), 4);
  }
  std::remove(bitmap.c_str());
}

}  // namespace
}  // namespace lumivane
