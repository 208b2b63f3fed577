#include "scr_general_options.h"

#include "scr_registry.h"

namespace lumivane {

void TScrGeneralOptions::Read(RegistryBackend& registry) {
  const TScrGeneralOptions defaults;
  TScrRegistry reg(registry, kKey);
  PasswordDelay = reg.ScrReadInteger("Password Delay", defaults.PasswordDelay);
  MouseThreshold = reg.ScrReadInteger("Mouse Threshold", defaults.MouseThreshold);
  MouseCorners = reg.ScrReadString("Mouse Corners", defaults.MouseCorners);
  MuteSound = reg.ScrReadInteger("Mute Sound", defaults.MuteSound ? 1 : 0) != 0;
  ActiveConfig = reg.ScrReadInteger("Active Config", defaults.ActiveConfig ? 1 : 0) != 0;
  if (MouseThreshold < 0) MouseThreshold = defaults.MouseThreshold;
}

void TScrGeneralOptions::Write(RegistryBackend& registry) const {
  TScrRegistry reg(registry, kKey);
  reg.ScrWriteInteger("Password Delay", PasswordDelay);
  reg.ScrWriteInteger("Mouse Threshold", MouseThreshold);
  reg.ScrWriteString("Mouse Corners", MouseCorners);
  reg.ScrWriteInteger("Mute Sound", MuteSound ? 1 : 0);
  reg.ScrWriteInteger("Active Config", ActiveConfig ? 1 : 0);
}

}  // namespace lumivane
