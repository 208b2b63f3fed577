#include "saver/monitor_picks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/test_files.h"
#include "saver/picture_shape.h"

namespace lumivane {
namespace {

constexpr Shape L = Shape::Landscape;
constexpr Shape P = Shape::Portrait;

// The slideshow's ticks on every monitor at once: the primary (monitor 0) takes the next entry in
// stored order, then each other monitor picks with what the others show kept from it. One row per
// tick, one entry per monitor.
std::vector<std::vector<int>> Ticks(const std::vector<Shape>& entries, const std::vector<Shape>& monitors, int ticks) {
  std::vector<MonitorRound> others;
  for (std::size_t m = 1; m < monitors.size(); ++m) others.push_back(MonitorRound{monitors[m], -1, {}});
  std::vector<std::vector<int>> rows;
  int primary = -1;
  for (int t = 0; t < ticks; ++t) {
    primary = (primary + 1) % static_cast<int>(entries.size());
    std::vector<int> row{primary};
    for (std::size_t m = 0; m < others.size(); ++m) {
      std::vector<int> busy{primary};
      for (std::size_t o = 0; o < others.size(); ++o) {
        if (o != m && others[o].shown >= 0) busy.push_back(others[o].shown);
      }
      row.push_back(PickForMonitor(entries, busy, others[m]));
    }
    rows.push_back(row);
  }
  return rows;
}

TEST(MonitorPicks, ShapesFromTheUprightSize) {
  EXPECT_EQ(ShapeOf(1024, 768), L);
  EXPECT_EQ(ShapeOf(768, 1024), P);
  EXPECT_EQ(ShapeOf(500, 500), L);
  EXPECT_EQ(ShapeOf(3000, 1000), L);
  EXPECT_EQ(ShapeOf(1000, 3000), P);
}

// A picture's shape is its upright one, from its header: a photograph stored on its side with
// the tag that turns it a quarter is portrait.
TEST(MonitorPicks, PictureShapesFromTheirHeadersUpright) {
  struct Case {
    const char* picture;
    Shape shape;
  } const cases[] = {
      {"green_wide.jpg", L}, {"green_tall.jpg", P}, {"red.jpg", L},  {"pano_wide_.jpg", L},
      {"pano_tall_.jpg", P}, {"turned_1.jpg", L},   {"turned_3.jpg", L}, {"turned_6.jpg", P},
      {"turned_8.jpg", P},   {"missing.jpg", L},    {"not_a_jpeg.jpg", L},
  };
  for (const Case& c : cases) EXPECT_EQ(PictureShape(Fixture(c.picture)), c.shape) << c.picture;
}

TEST(MonitorPicks, WhatEachMonitorShowsTickByTick) {
  struct Case {
    const char* what;
    std::vector<Shape> entries;
    std::vector<Shape> monitors;  // the primary first
    std::vector<std::vector<int>> ticks;
  } const cases[] = {
      {"one monitor walks the set", {L, P, L}, {L}, {{0}, {1}, {2}, {0}}},
      {"two landscape monitors, landscape set", {L, L, L, L}, {L, L}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 1}}},
      {"a portrait monitor takes the portrait pictures first", {L, P, L, P, L}, {L, P},
       {{0, 1}, {1, 3}, {2, 4}, {3, 0}, {4, 2}, {0, 3}}},
      {"a landscape secondary keeps to landscape while the round has one", {P, L, P, L, L}, {L, L},
       {{0, 1}, {1, 3}, {2, 4}, {3, 0}, {4, 2}, {0, 3}}},
      {"three monitors, one portrait, mixed set", {L, L, P, L, P, L}, {L, P, L},
       {{0, 2, 1}, {1, 4, 3}, {2, 5, 0}, {3, 1, 5}, {4, 3, 2}, {5, 0, 4}}},
      {"as many pictures as monitors", {L, P, L}, {L, P, L}, {{0, 1, 2}, {1, 0, 2}, {2, 1, 0}, {0, 2, 1}}},
      {"fewer pictures than monitors: a repeat, never black", {L, P}, {L, P, L}, {{0, 1, 0}, {1, 1, 0}, {0, 1, 0}}},
      {"all panoramas on a portrait monitor", {L, L, L}, {L, P}, {{0, 1}, {1, 2}, {2, 0}, {0, 1}}},
      {"a single picture on every monitor", {P}, {L, P, L}, {{0, 0, 0}, {0, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Ticks(c.entries, c.monitors, static_cast<int>(c.ticks.size())), c.ticks);
  }
}

// Over many ticks: no two monitors show one picture at once while the set has enough, every
// monitor's round brings every picture, and a monitor's own shape comes before the other shape
// within each of its rounds.
TEST(MonitorPicks, RulesHoldOverManyTicks) {
  struct Case {
    const char* what;
    std::vector<Shape> entries;
    std::vector<Shape> monitors;
  } const cases[] = {
      {"mixed, two", {L, P, P, L, L, L, P, L}, {L, P}},
      {"mixed, three", {L, P, L, L, P, L, L, L, L}, {L, P, L}},
      {"portrait primary", {P, L, L, P, L}, {P, L, L}},
      {"all portrait on landscape monitors", {P, P, P, P}, {L, L, L}},
      {"just enough", {P, L, L}, {L, P, L}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int n = static_cast<int>(c.entries.size());
    const auto rows = Ticks(c.entries, c.monitors, 12 * n);
    for (const auto& row : rows) EXPECT_EQ(std::set<int>(row.begin(), row.end()).size(), row.size());
    for (std::size_t m = 0; m < c.monitors.size(); ++m) {
      std::set<int> seen;
      for (const auto& row : rows) seen.insert(row[m]);
      EXPECT_EQ(static_cast<int>(seen.size()), n) << "monitor " << m;
    }
    // The first picture that the first secondary shows is of its own shape when the set has one
    // beside the primary's first.
    if (std::count(c.entries.begin() + 1, c.entries.end(), c.monitors[1]) > 0) {
      EXPECT_EQ(c.entries[static_cast<std::size_t>(rows[0][1])], c.monitors[1]);
    }
  }
}

}  // namespace
}  // namespace lumivane
