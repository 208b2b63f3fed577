#include "saver/f_extras.h"

#include "store/entries.h"
#include "store/numbered_entries.h"
#include "store/scr_registry.h"
#include "store/store_layout.h"

namespace lumivane {

TExtras::TExtras(RegistryBackend& registry) : registry_(registry) {}

void TExtras::ReadRegistry() {
  EnabledEntries.clear();
  Values = ReadGeneralValues(registry_);
  if (Values.CurrentImageSet.empty()) return;

  // Entries only while the key can hold them: a huge "count" neither hangs the saver nor
  // floods the registry.
  TScrRegistry set(registry_, store::ImageSetKey(Values.CurrentImageSet));
  const EntryBound bound = ReadEntryBound(set);
  for (std::int32_t n = 1; n <= bound.toRead; ++n) {
    std::string entry = ReadEntry(set, n, bound);
    if (SaverTakesEntry(entry)) EnabledEntries.push_back(std::move(entry));
  }
}

void TExtras::WriteRegistry() { WriteGeneralValues(registry_, Values, CaptionsWrite::ReportFailure); }

int TExtras::NextEntryIndex(int index) const {
  return index + 1 < static_cast<int>(EnabledEntries.size()) ? index + 1 : 0;
}

}  // namespace lumivane
