#include "store/entries.h"

#include <gtest/gtest.h>

#include "base/exceptions.h"

namespace lumivane {
namespace {

struct PicCase {
  const char* entry;
  const char* title;
  const char* credits;
  const char* filePart;
  const char* flag;
};

TEST(Entries, SplitsPictureEntries) {
  const PicCase cases[] = {
      {"Dunes*Photo: A. Berg=desert\\dunes1", "Dunes", "Photo: A. Berg", "desert\\dunes", "1"},
      {"Dunes=desert\\dunes0", "Dunes", "", "desert\\dunes", "0"},
      {"Pano*C=wide\\coast_1", "Pano", "C", "wide\\coast_", "1"},
      // "*" with nothing after it: empty credits.
      {"T*=f1", "T", "", "f", "1"},
      // The first "*" and the first "=" count; later ones belong to the file part.
      {"a*b*c=d=e1", "a", "b*c", "d=e", "1"},
      // A "*" after the first "=" still splits the head; the credits start beyond "=" and are empty.
      {"t=x*y1", "t=x", "", "x*y", "1"},
      // No "=": the title is empty and the file part is everything up to the flag.
      {"abc1", "", "", "abc", "1"},
      {"ab*c1", "ab", "", "ab*c", "1"},
      // Degenerate entries.
      {"=1", "", "", "", "1"},
      {"=", "", "", "", "="},
      {"1", "", "", "", "1"},
      {"", "", "", "", ""},
  };
  for (const PicCase& c : cases) {
    SCOPED_TRACE(c.entry);
    const PicEntryFields f = SplitPicEntry(c.entry);
    EXPECT_EQ(f.title, c.title);
    EXPECT_EQ(f.credits, c.credits);
    EXPECT_EQ(f.filePart, c.filePart);
    EXPECT_EQ(f.flag, c.flag);
  }
}

TEST(Entries, SplitsSetEntries) {
  struct Case {
    const char* entry;
    const char* name;
    const char* second;
    const char* credits;
  } const cases[] = {
      {"Coasts*by Quillmere=coasts\\credits", "Coasts", "by Quillmere", "coasts\\credits"},
      {"Coasts=coasts\\credits", "Coasts", "", "coasts\\credits"},
      {"Coasts=", "Coasts", "", ""},
      {"Coasts", "", "", "Coasts"},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    const SetEntryFields f = SplitSetEntry(c.entry);
    EXPECT_EQ(f.name, c.name);
    EXPECT_EQ(f.secondText, c.second);
    EXPECT_EQ(f.creditsPicture, c.credits);
  }
}

TEST(Entries, ComposeWritesStarOnlyWithCredits) {
  EXPECT_EQ(ComposePicEntry("Dunes", "A. Berg", "d\\dunes", true), "Dunes*A. Berg=d\\dunes1");
  EXPECT_EQ(ComposePicEntry("Dunes", "", "d\\dunes", false), "Dunes=d\\dunes0");
  // Split then compose gives back an entry without "*" when the credits were empty.
  for (const char* entry : {"T*=f1", "T=f1", "T*C=f_0"}) {
    SCOPED_TRACE(entry);
    const PicEntryFields f = SplitPicEntry(entry);
    const std::string again = ComposePicEntry(f.title, f.credits, f.filePart, f.flag == "1");
    EXPECT_EQ(again, std::string(entry) == "T*=f1" ? "T=f1" : entry);
  }
}

TEST(Entries, PanoramicMarkAndPaths) {
  EXPECT_TRUE(IsPanoramic("wide\\coast_"));
  EXPECT_FALSE(IsPanoramic("wide\\coast"));
  EXPECT_FALSE(IsPanoramic(""));
  // Plain concatenation: no separator added, nothing normalised.
  EXPECT_EQ(PicturePath("C:\\Pics\\", "set\\a"), "C:\\Pics\\set\\a.jpg");
  EXPECT_EQ(PicturePath("C:\\Pics", "a"), "C:\\Picsa.jpg");
  EXPECT_EQ(PicturePath("", "a_"), "a_.jpg");
}

TEST(Entries, EachProgramTakesItsOwnEntries) {
  struct Case {
    const char* entry;
    bool saver;
    bool wallpaper;
  } const cases[] = {
      {"T=a1", true, true},       {"T=a0", false, false}, {"T=pano_1", true, false},
      {"T=pano_0", false, false}, {"1", true, false},     {"", false, false},
      {"_1", true, false},        {"x1", true, true},     {"T=a2", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(SaverTakesEntry(c.entry), c.saver);
    EXPECT_EQ(WallpaperTakesEntry(c.entry), c.wallpaper);
  }
}

TEST(Entries, ConfigurationTickIsTheFlagAsADigit) {
  EXPECT_TRUE(CfgEntryTicked("T=a1"));
  EXPECT_FALSE(CfgEntryTicked("T=a0"));
  EXPECT_TRUE(CfgEntryTicked("T=a7"));
  for (const char* bad : {"", "T=a", "T=a "}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(CfgEntryTicked(bad), EConvertError);
  }
  try {
    CfgEntryTicked("T=x");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'x' is not a valid integer value");
  }
}

}  // namespace
}  // namespace lumivane
