// The modes of a screen-saver run, in the pack's order, and the mode of this run.
#pragma once

namespace lumivane {

enum TScrMode {
  smSaver,
  smSFull,
  smSPreview,
  smSPConfig,
  smSPMain,
  smConfig,
  smCRegular,
  smCActive,
  smAbout,
  smSettings,
  smPasswordChange,
  smPasswordVerify,
  smNone,
};

// The mode of this run, valid from the moment the control component has been constructed.
TScrMode ScrMode();
void SetScrMode(TScrMode mode);

}  // namespace lumivane
