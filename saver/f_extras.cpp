#include "f_extras.h"

#include "entries.h"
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

  TScrRegistry set(registry_, store::ImageSetKey(CurrentImageSet));
  const int count = set.ScrReadInteger(store::kCount, 0);
  for (int n = 1; n <= count; ++n) {
    std::string entry = set.ScrReadString(store::EntryName(n), "");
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
