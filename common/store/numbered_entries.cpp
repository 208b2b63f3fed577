#include "store/numbered_entries.h"

#include <algorithm>

#include "store/store_layout.h"

namespace lumivane {

EntryBound EntryBoundFor(std::int32_t count, std::optional<std::uint32_t> valuesHeld) {
  if (count <= 0) return {0, true};
  if (!valuesHeld) return {count, true};
  const auto held = *valuesHeld;
  const auto wanted = static_cast<std::uint32_t>(count);
  return {static_cast<std::int32_t>(std::min(wanted, held)), wanted <= held};
}

EntryBound ReadEntryBound(TScrRegistry& key) {
  const std::int32_t count = key.ScrReadInteger(store::kCount, 0);
  return EntryBoundFor(count, key.ValueCount());
}

std::string ReadEntry(TScrRegistry& key, std::int32_t n, const EntryBound& bound) {
  if (bound.storeMissing) return key.ScrReadString(store::EntryName(n), "");
  return key.ReadStringIfPresent(store::EntryName(n)).value_or("");
}

}  // namespace lumivane
