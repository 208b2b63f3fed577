// What the control component allows in this run: the pack's sound-mute option and active
// configuration. Neither is allowed unless the control component says so. Where one is not
// allowed, its option is neither read nor written, and it counts as its safe value: muting on,
// active configuration off.
#pragma once

namespace lumivane {

struct TScrAllowed {
  bool Mute = false;
  bool ActiveConfig = false;
};

TScrAllowed ScrAllowed();
void SetScrAllowed(const TScrAllowed& allowed);

}  // namespace lumivane
