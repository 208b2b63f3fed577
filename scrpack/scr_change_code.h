// What a change notice between settings components (NotifyChange) reports as changed.
#pragma once

namespace lumivane {

enum TScrChangeCode {
  sccGeneralOptions = 1,  // the pack's general options: a settings component that gets it copies them
  sccSaverSettings = 2,   // the saver's own settings: a saver window that gets it copies them
};

}  // namespace lumivane
