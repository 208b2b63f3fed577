// The idle time in minutes, as the screen-saver settings dialog shows and takes it.
#include <gtest/gtest.h>

#include "cfg/wait_minutes.h"

namespace lumivane {
namespace {

TEST(WaitMinutes, ShownTruncatedWithinOneToSixty) {
  const std::pair<int, int> cases[] = {{0, 1}, {59, 1}, {90, 1}, {120, 2}, {3599, 59}, {3600, 60}, {7200, 60}, {-60, 1}};
  for (const auto& [seconds, minutes] : cases) EXPECT_EQ(WaitMinutesShown(seconds), minutes) << seconds;
}

TEST(WaitMinutes, TypedTextCountsOnlyWhenItIsAValidPosition) {
  struct Case {
    const char* text;
    int want;
  };
  const Case cases[] = {{" 1", 1}, {"1 ", 1}, {"45", 45}, {"60", 60}, {"61", 7}, {"99", 7},
                        {"0", 7},  {"", 7},   {"  ", 7},  {"4a", 7}, {"-5", 7}, {"123", 7}};
  for (const Case& c : cases) EXPECT_EQ(WaitMinutesTyped(c.text, 7), c.want) << '"' << c.text << '"';
}

}  // namespace
}  // namespace lumivane
