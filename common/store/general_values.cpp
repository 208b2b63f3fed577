#include "store/general_values.h"

#include "store/scr_registry.h"
#include "store/store_layout.h"

namespace lumivane {

GeneralValues ReadGeneralValues(RegistryBackend& registry) {
  TScrRegistry general(registry, store::kGeneralKey);
  GeneralValues values;
  values.Root = general.ScrReadString(store::kRoot, "");
  values.CurrentImageSet = general.ScrReadString(store::kCurrentImageSet, "");
  values.Slideshow.PanSpeed = general.ScrReadInteger(store::kPanSpeed, 0);
  values.Slideshow.ImageSpeed = general.ScrReadInteger(store::kImageSpeed, 0);
  values.Slideshow.StretchScr = general.ScrReadInteger(store::kStretchScr, 0) != 0;
  values.Slideshow.ShowCaptions = general.ScrReadInteger(store::kShowCaptions, 0) != 0;
  values.Slideshow.AllMonitors = general.ScrReadInteger(store::kAllMonitors, 1) != 0;
  return values;
}

void WriteGeneralValues(RegistryBackend& registry, const GeneralValues& values, CaptionsWrite captions) {
  TScrRegistry general(registry, store::kGeneralKey);
  general.ScrWriteString(store::kRoot, values.Root);
  general.ScrWriteString(store::kCurrentImageSet, values.CurrentImageSet);
  general.ScrWriteInteger(store::kPanSpeed, values.Slideshow.PanSpeed);
  general.ScrWriteInteger(store::kImageSpeed, values.Slideshow.ImageSpeed);
  general.ScrWriteInteger(store::kStretchScr, values.Slideshow.StretchScr ? 1 : 0);
  general.ScrWriteInteger(store::kAllMonitors, values.Slideshow.AllMonitors ? 1 : 0);
  const std::int32_t showCaptions = values.Slideshow.ShowCaptions ? 1 : 0;
  if (captions == CaptionsWrite::ReportFailure) {
    general.WriteInteger(store::kShowCaptions, showCaptions);
  } else {
    general.ScrWriteInteger(store::kShowCaptions, showCaptions);
  }
}

}  // namespace lumivane
