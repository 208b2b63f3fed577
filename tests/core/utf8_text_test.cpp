#include "import/utf8_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumivane {
namespace {

TEST(Utf8Text, TextsThatAreNotUtf8AreReadAsLatin1) {
  struct Case {
    std::string bytes;
    std::string expected;
  } const cases[] = {
      {"plain", "plain"},
      {"J\xc3\xb6rg \xf0\x9f\x8c\x85", "J\xc3\xb6rg \xf0\x9f\x8c\x85"},  // valid UTF-8 stays
      {"J\xf6rg", "J\xc3\xb6rg"},
      {"\xc0\xaf", "\xc3\x80\xc2\xaf"},                      // an overlong "/"
      {"\xed\xa0\x80", "\xc3\xad\xc2\xa0\xc2\x80"},          // a surrogate
      {"\xf4\x90\x80\x80", "\xc3\xb4\xc2\x90\xc2\x80\xc2\x80"},  // beyond U+10FFFF
      {"\xe6\x9d", "\xc3\xa6\xc2\x9d"},                      // cut short
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8FromBytes(c.bytes), c.expected) << c.bytes;
}

TEST(Utf8Text, Utf16LittleEndianBecomesUtf8) {
  struct Case {
    std::vector<std::uint8_t> units;
    std::string expected;
  } const cases[] = {
      {{'A', 0, 0xFC, 0, 0x71, 0x67}, "A\xc3\xbc\xe6\x9d\xb1"},
      {{0x3C, 0xD8, 0x05, 0xDF}, "\xf0\x9f\x8c\x85"},            // a surrogate pair
      {{0x3C, 0xD8, 'B', 0}, "\xef\xbf\xbd" "B"},                // a lone high surrogate
      {{0x05, 0xDF, 'B', 0}, "\xef\xbf\xbd" "B"},                // a lone low surrogate
      {{'A', 0, 0, 0, 'B', 0}, "A"},                             // ends at a zero character
      {{'A', 0, 'B'}, "A"},                                      // an odd last byte
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8FromUtf16Le(c.units.data(), c.units.size()), c.expected);
}

TEST(Utf8Text, CutNeverSplitsACharacter) {
  const std::string text = "a\xc3\xa9\xe6\x9d\xb1\xf0\x9f\x8c\x85";  // 1 + 2 + 3 + 4 bytes
  const std::size_t boundaries[] = {0, 1, 1, 3, 3, 3, 6, 6, 6, 6, 10, 10};
  for (std::size_t max = 0; max < std::size(boundaries); ++max) {
    EXPECT_EQ(CutUtf8(text, max), text.substr(0, boundaries[max])) << max;
  }
}

}  // namespace
}  // namespace lumivane
