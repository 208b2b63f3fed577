#include "f_extras.h"

#include "entries.h"
#include "numbered_entries.h"
#include "scr_registry.h"
#include "store_layout.h"

namespace lumivane {

TExtras::TExtras(RegistryBackend& registry) : registry_(registry) {}

void TExtras::ReadRegistry() {
  EnabledEntries.clear();
  TScrRegistry general(registry_, store::kGeneralKey);
  Root = general.ScrReadString(store::kRoot, "");
  CurrentImageSet = general.ScrReadString(store::kCurrentImageSet, "");
  PanSpeed = general.ScrReadInteger(store::kPanSpeed, 0);
  ImageSpeed = general.ScrReadInteger(store::kImageSpeed, 0);
  StretchScr = general.ScrReadInteger(store::kStretchScr, 0) != 0;
  ShowCaptions = general.ScrReadInteger(store::kShowCaptions, 0) != 0;
  if (CurrentImageSet.empty()) return;

  // Entries only while the key can hold them: a huge "count" neither hangs the saver nor
  // floods the registry.
  TScrRegistry set(registry_, store::ImageSetKey(CurrentImageSet));
  const EntryBound bound = ReadEntryBound(set);
  for (std::int32_t n = 1; n <= bound.toRead; ++n) {
    std::string entry = ReadEntry(set, n, bound);
    if (SaverTakesEntry(entry)) EnabledEntries.push_back(std::move(entry));
  }
}

void TExtras::WriteRegistry() {
  TScrRegistry general(registry_, store::kGeneralKey);
  general.ScrWriteString(store::kRoot, Root);
  general.ScrWriteString(store::kCurrentImageSet, CurrentImageSet);
  general.ScrWriteInteger(store::kPanSpeed, PanSpeed);
  general.ScrWriteInteger(store::kImageSpeed, ImageSpeed);
  general.ScrWriteInteger(store::kStretchScr, StretchScr ? 1 : 0);
  general.WriteInteger(store::kShowCaptions, ShowCaptions ? 1 : 0);
}

}  // namespace lumivane
