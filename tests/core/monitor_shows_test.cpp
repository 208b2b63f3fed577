#include "saver/monitor_shows.h"

#include <gtest/gtest.h>

#include <vector>

namespace lumivane {
namespace {

constexpr Shape L = Shape::Landscape;
constexpr Shape P = Shape::Portrait;

// A secondary monitor's pick keeps clear of what the others show and have coming; when that
// leaves it no picture, of what they show now; it repeats only when even that leaves none.
TEST(MonitorShows, PicksKeepClearOfTheOthersAsFarAsTheSetAllows) {
  struct Case {
    const char* what;
    std::vector<Shape> entries;
    int primaryShows, primaryNext;
    Shape other;
    int otherShows;  // -1: nothing yet
    int otherComing;
    Shape monitor;
    int expected;
  } const cases[] = {
      {"clear of all, own shape", {L, L, P, L, P}, 0, 1, L, 3, 2, P, 4},
      {"clear of all, the other shape", {L, L, P, L, L}, 0, 1, L, 3, 2, P, 4},
      {"three pictures: clear of what is shown only", {L, L, P}, 0, 1, P, 2, -1, L, 1},
      {"two pictures: a repeat of its own shape", {L, P}, 0, 1, L, 1, -1, P, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MonitorShows shows;
    shows.PrimaryShows(c.primaryShows, c.primaryNext);
    const int other = shows.Join(c.other);
    if (c.otherShows >= 0) shows.Shown(other, c.otherShows);
    if (c.otherComing >= 0) {
      // The other monitor's coming pick, made as its window makes it.
      int coming = -1;
      for (int tick = 0; tick < 10 && coming != c.otherComing; ++tick) coming = shows.Next(other, c.entries);
      ASSERT_EQ(coming, c.otherComing);
    }
    const int monitor = shows.Join(c.monitor);
    EXPECT_EQ(shows.Next(monitor, c.entries), c.expected);
    shows.Leave(monitor);
    shows.Leave(other);
  }
}

TEST(MonitorShows, ShapesAreWorkedOutOnce) {
  MonitorShows shows;
  int calls = 0;
  const auto work = [&] {
    ++calls;
    return std::vector<Shape>{L, P};
  };
  EXPECT_EQ(shows.Shapes(work), (std::vector<Shape>{L, P}));
  EXPECT_EQ(shows.Shapes(work), (std::vector<Shape>{L, P}));
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace lumivane
