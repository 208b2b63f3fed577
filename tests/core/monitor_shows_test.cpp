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

// The primary's next entry is kept from the others while it is due within an interval: before the
// primary's first tick too, but not while the primary pans, when it is seconds away.
TEST(MonitorShows, ThePrimarysNextIsKeptWhileItIsDue) {
  const std::vector<Shape> entries{L, P, L, L};
  struct Case {
    const char* what;
    int primaryShows, primaryNext;
    bool pans;
    Shape monitor;
    int expected;
  } const cases[] = {
      {"before the first tick", -1, 0, false, L, 2},
      {"the next is due: the portrait monitor takes a landscape one", 0, 1, false, P, 2},
      {"the primary pans: the portrait monitor takes its own shape", 0, 1, true, P, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MonitorShows shows;
    shows.PrimaryShows(c.primaryShows, c.primaryNext);
    shows.PrimaryPans(c.pans);
    const int other = shows.Join(L);
    shows.Shown(other, 3);
    const int monitor = shows.Join(c.monitor);
    EXPECT_EQ(shows.Next(monitor, entries), c.expected);
  }
}

// When the primary, in its order, reaches what a secondary monitor shows (a pan outlasting the
// primary's interval) or has coming, the secondary is told, and knows which of the two it is;
// with fewer entries than monitors nobody is told, since a repeat cannot be helped.
TEST(MonitorShows, TheSecondaryMakesWayWhenThePrimaryReachesItsPicture) {
  struct Case {
    const char* what;
    std::vector<Shape> entries;
    int primaryShows, primaryNext;
    bool displaced, comingTaken;
  } const cases[] = {
      {"it reaches the picture on show, and the coming one is due", {L, L, L, L}, 2, 3, true, true},
      {"it reaches the coming pick", {L, L, L, L}, 3, 0, false, true},
      {"the picture on show is its next: the monitor's own tick comes first", {L, L, L, L}, 1, 2, false, false},
      {"fewer entries than monitors", {L}, 0, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MonitorShows shows;
    shows.PrimaryShows(0, 1);
    int told = 0;
    const int monitor = shows.Join(L, [&] { ++told; });
    // Clear of the primary's 0 and 1: 2 on show, 3 coming (with four entries).
    shows.Shown(monitor, shows.Next(monitor, c.entries));
    shows.Next(monitor, c.entries);
    shows.PrimaryShows(c.primaryShows, c.primaryNext);
    EXPECT_EQ(told, c.displaced || c.comingTaken ? 1 : 0);
    EXPECT_EQ(shows.Displaced(monitor), c.displaced);
    EXPECT_EQ(shows.ComingTaken(monitor), c.comingTaken);
  }
}

// The primary's pan ending brings its next entry due again: a secondary with it coming is told.
TEST(MonitorShows, ThePrimarysPanEndingTakesItsNextBack) {
  const std::vector<Shape> entries{L, P, L};
  MonitorShows shows;
  shows.PrimaryShows(0, 1);
  shows.PrimaryPans(true);
  int told = 0;
  const int monitor = shows.Join(P, [&] { ++told; });
  ASSERT_EQ(shows.Next(monitor, entries), 1);
  EXPECT_FALSE(shows.ComingTaken(monitor));
  shows.PrimaryPans(false);
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(shows.ComingTaken(monitor));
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
