// The numbered entries "1" to "count" of a catalogue or set key. A "count" can claim more entries
// than the key could ever hold (2,000,000,000 after a slip of the hand); reading all of them, and
// storing an empty default for each, would take hours and bloat the registry for good. So:
//   - entries are read up to "count", but no further than the number of values the key holds;
//   - a missing entry within that bound reads as empty, and is stored empty (as every read stores
//     its default) only while "count" is no more than the values the key holds. A "count" beyond
//     them is not believed: its missing entries read as empty and nothing is stored, so that no
//     run adds to the registry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "store/scr_registry.h"

namespace lumivane {

struct EntryBound {
  std::int32_t toRead = 0;     // entries "1" to toRead
  bool storeMissing = false;   // a missing entry is stored empty
  bool operator==(const EntryBound&) const = default;
};

// The bound for a stored count and the number of values the key holds (nothing when unknown:
// then the count alone counts).
EntryBound EntryBoundFor(std::int32_t count, std::optional<std::uint32_t> valuesHeld);

// Reads "count" (default 0, stored when missing) and the number of values of the key.
EntryBound ReadEntryBound(TScrRegistry& key);

// Entry n of the key under the bound: its text, or empty when it is missing or no text.
std::string ReadEntry(TScrRegistry& key, std::int32_t n, const EntryBound& bound);

}  // namespace lumivane
