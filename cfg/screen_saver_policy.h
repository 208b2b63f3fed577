// The administrator's screen-saver policy, as it bears on making Lumivane the system's screen
// saver: a policy that fixes another screen saver, or one that turns screen savers off, wins over
// what the configuration program saves. Read without creating or storing anything.
#pragma once

#include <string>

#include "store/registry_backend.h"
#include "store/system_settings.h"

namespace lumivane {

enum class ScreenSaverPolicy {
  None,        // nothing keeps the saved settings from taking effect
  OtherSaver,  // a policy names another screen saver
  TurnedOff,   // a policy turns screen savers off while the user wants one
};

// What the policies make of naming saverPath (the full path of Lumivane.scr) as the system's
// screen saver with screen savers on (wantActive) or off. A policy that names Lumivane's own file,
// by its full or its short path, is no obstacle; a bare file name names one in the system folder.
ScreenSaverPolicy ScreenSaverPolicyFor(RegistryBackend& registry, SystemSettings& system,
                                       const std::string& saverPath, bool wantActive);

// What the configuration program tells the user once about such a policy; empty for None.
std::string ScreenSaverPolicyText(ScreenSaverPolicy policy);

}  // namespace lumivane
