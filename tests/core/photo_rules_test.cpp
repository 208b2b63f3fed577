#include "import/photo_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumivane {
namespace {

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// "*" and "=" would split a catalogue entry in the wrong place; control characters would break
// its line; the cut never splits a character.
TEST(PhotoRules, CatalogueTextReplacesWhatAnEntryCannotHoldAndCutsOnACharacter) {
  struct Case {
    std::string text;
    std::size_t maxBytes;
    std::string expected;
  } const cases[] = {
      {"a*b=c", 255, "a+b-c"},
      {"**==", 255, "++--"},
      {"tab\there\r\nline\x7f", 255, "tab here  line "},
      {"C1\xc2\x85next", 255, "C1 next"},
      {"J\xf6rg", 255, "J\xc3\xb6rg"},  // not UTF-8: read as Latin-1
      {std::string(300, 'x'), 255, std::string(255, 'x')},
      {Repeat("\xc3\xa9", 200), 255, Repeat("\xc3\xa9", 127)},
      {"a" + Repeat("\xf0\x9f\x8c\x85", 10), 8, "a\xf0\x9f\x8c\x85"},
      {"", 255, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CatalogueText(c.text, c.maxBytes), c.expected);
  }
}

TEST(PhotoRules, TitleIsThePhotosOwnElseItsFileName) {
  struct Case {
    std::string title;
    std::string fileName;
    std::string expected;
  } const cases[] = {
      {"Dunes at dusk", "IMG_0001.JPG", "Dunes at dusk"},
      {"", "IMG_2024-01.JPG", "IMG 2024 01"},
      {"", "sub\\my_photo.jpeg", "my photo"},
      {"", "a=b.jpg", "a-b"},
      {"", "no extension", "no extension"},
      {"   ", "blank_title.jpg", "blank title"},
      {"\x01\x02", "control_title.jpg", "control title"},
      {"a*b=c", "x.jpg", "a+b-c"},
      {std::string(100'000, 'T'), "x.jpg", std::string(255, 'T')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileName);
    PhotoMetadata meta;
    meta.title = c.title;
    EXPECT_EQ(PhotoTitle(meta, c.fileName), c.expected);
  }
}

// Descriptions as cameras write them (with the make and model of the same photos) and as people do.
TEST(PhotoRules, ACamerasFillerIsNoTitle) {
  const struct {
    const char* description;
    const char* make;
    const char* model;
    bool filler;
  } cases[] = {
      {"OLYMPUS DIGITAL CAMERA         ", "OLYMPUS IMAGING CORP.", "E-M10", true},
      {"OLYMPUS DIGITAL CAMERA", "", "", true},
      {"KONICA MINOLTA DIGITAL CAMERA", "Konica Minolta Camera, Inc.", "DiMAGE Z3", true},
      {"SONY DSC", "SONY", "DSC-W55", true},
      {"Digital Camera", "Vivitar", "ViviCam 5118", true},
      {"KODAK Digital Still Camera", "EASTMAN KODAK COMPANY", "KODAK EASYSHARE C875", true},
      {"Exif_JPEG_PICTURE", "", "", true},
      {"SAMSUNG", "SAMSUNG", "SM-G991B", true},
      {"Canon EOS 5D", "Canon", "Canon EOS 5D", true},
      {"   ", "Canon", "Canon EOS 5D", true},
      {"Olympus mountain at dawn", "OLYMPUS IMAGING CORP.", "E-M10", false},
      {"My new camera", "Canon", "Canon EOS 5D", false},
      {"Sand and sky", "", "", false},
      {"Canon", "", "", false},  // without the make to tell, a word may be a title
      {"Sony Center, Berlin", "SONY", "DSC-W55", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsCameraFiller(c.description, c.make, c.model), c.filler) << c.description;
}

TEST(PhotoRules, CreditsAreArtistAndCopyrightElseTheSets) {
  struct Case {
    std::string artist;
    std::string copyright;
    std::string setCredits;
    std::string expected;
  } const cases[] = {
      {"Ann Berg", "Morvanta", "Set", "Ann Berg, Morvanta"},
      {"Ann Berg", "(c) 2024 ann berg", "Set", "(c) 2024 ann berg"},  // the notice names the artist
      {"Ann Berg", "", "Set", "Ann Berg"},
      {"", "CC BY 4.0", "Set", "CC BY 4.0"},
      {"", "", "Set credits", "Set credits"},
      {"", "", "", ""},
      {"x=y", "*", "", "x-y, +"},
      {"", "", "Set=credits*", "Set-credits+"},
      {std::string(200, 'A'), std::string(200, 'C'), "", std::string(200, 'A') + ", " + std::string(53, 'C')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.artist + " / " + c.copyright);
    PhotoMetadata meta;
    meta.artist = c.artist;
    meta.copyright = c.copyright;
    EXPECT_EQ(PhotoCredits(meta, c.setCredits), c.expected);
  }
}

// Orientations 5 to 8 turn the picture by a quarter: its width as shown is its stored height.
TEST(PhotoRules, PanoramaIsAtLeastTwiceAsWideAsHighAsShown) {
  struct Case {
    int width, height, orientation;
    bool panorama;
  } const cases[] = {
      {240, 60, 1, true},  {200, 100, 1, true},  {199, 100, 1, false}, {100, 200, 1, false},
      {240, 60, 2, true},  {240, 60, 3, true},   {240, 60, 4, true},   {240, 60, 5, false},
      {240, 60, 6, false}, {240, 60, 7, false},  {240, 60, 8, false},  {60, 240, 6, true},
      {60, 240, 8, true},  {0, 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + std::to_string(c.orientation));
    PhotoMetadata meta;
    meta.width = c.width;
    meta.height = c.height;
    meta.orientation = c.orientation;
    EXPECT_EQ(IsPanoramaPhoto(meta), c.panorama);
  }
}

TEST(PhotoRules, PhotosAreInTheOrderTakenThenByName) {
  const auto photo = [](const std::string& path, const std::string& taken) {
    FoundPhoto found;
    found.relativePath = path;
    found.meta.taken = taken;
    return found;
  };
  std::vector<FoundPhoto> photos = {
      photo("z.jpg", ""),
      photo("b.jpg", "2021:06:01 12:30:00"),
      photo("B.jpg", ""),
      photo("a.jpg", "2021:06:01 12:30:00"),
      photo("sub\\c.jpg", "2020:12:31 23:59:59"),
      photo("A.jpg", ""),
  };
  SortPhotos(photos);
  std::vector<std::string> order;
  for (const FoundPhoto& p : photos) order.push_back(p.relativePath);
  EXPECT_EQ(order, (std::vector<std::string>{"sub\\c.jpg", "a.jpg", "b.jpg", "A.jpg", "B.jpg", "z.jpg"}));
}

TEST(PhotoRules, SetNameIsValidAndUniqueAmongTheSets) {
  struct Case {
    std::string wanted;
    std::vector<std::string> existing;
    std::string expected;
  } const cases[] = {
      {"Holiday", {}, "Holiday"},
      {"Holiday", {"holiday"}, "Holiday (2)"},
      {"Holiday", {"Holiday", "HOLIDAY (2)", "Weather"}, "Holiday (3)"},
      {"a\\b*c=d", {}, "a-b+c-d"},
      {"  Trips \t", {}, "Trips"},
      {"", {}, "Photos"},
      {" \r\n", {"Photos"}, "Photos (2)"},
      {std::string(300, 'N'), {}, std::string(100, 'N')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wanted);
    EXPECT_EQ(UniqueSetName(c.wanted, c.existing), c.expected);
  }
}

}  // namespace
}  // namespace lumivane
