#include "scrpack/scr_general_options.h"

#include "scrpack/scr_allowed.h"
#include "store/scr_registry.h"

namespace lumivane {

void TScrGeneralOptions::Read(RegistryBackend& registry) {
  const TScrGeneralOptions defaults;
  TScrRegistry reg(registry, kKey);
  PasswordDelay = reg.ScrReadInteger("Password Delay", defaults.PasswordDelay);
  MouseThreshold = reg.ScrReadInteger("Mouse Threshold", defaults.MouseThreshold);
  MouseCorners = reg.ScrReadString("Mouse Corners", defaults.MouseCorners);
  if (MouseThreshold < 0) MouseThreshold = defaults.MouseThreshold;
  if (PasswordDelay < 0) PasswordDelay = defaults.PasswordDelay;
  const TScrAllowed allowed = ScrAllowed();
  MuteSound = allowed.Mute ? reg.ScrReadInteger("Mute Sound", defaults.MuteSound ? 1 : 0) != 0 : true;
  ActiveConfig = allowed.ActiveConfig ? reg.ScrReadInteger("Active Config", defaults.ActiveConfig ? 1 : 0) != 0 : false;
}

void TScrGeneralOptions::Write(RegistryBackend& registry) const {
  TScrRegistry reg(registry, kKey);
  reg.ScrWriteInteger("Password Delay", PasswordDelay);
  reg.ScrWriteInteger("Mouse Threshold", MouseThreshold);
  reg.ScrWriteString("Mouse Corners", MouseCorners);
  const TScrAllowed allowed = ScrAllowed();
  if (allowed.Mute) reg.ScrWriteInteger("Mute Sound", MuteSound ? 1 : 0);
  if (allowed.ActiveConfig) reg.ScrWriteInteger("Active Config", ActiveConfig ? 1 : 0);
}

}  // namespace lumivane
