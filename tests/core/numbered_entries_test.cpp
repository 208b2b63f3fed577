#include "store/numbered_entries.h"

#include <gtest/gtest.h>

namespace lumivane {
namespace {

TEST(NumberedEntries, CountIsBelievedOnlyAsFarAsTheValuesTheKeyHolds) {
  struct Case {
    std::int32_t count;
    std::optional<std::uint32_t> held;
    EntryBound bound;
  } const cases[] = {
      {0, 1u, {0, true}},
      {-7, 5u, {0, true}},
      {3, 4u, {3, true}},                  // "count" and three entries
      {4, 4u, {4, true}},                  // one beyond the entries: read and stored empty
      {5, 4u, {4, false}},                 // more than the key could hold: nothing stored
      {2000000000, 3u, {3, false}},
      {2147483647, 0u, {0, false}},
      {12, std::nullopt, {12, true}},      // nothing known about the key: the count alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(EntryBoundFor(c.count, c.held), c.bound);
  }
}

}  // namespace
}  // namespace lumivane
