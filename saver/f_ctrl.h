// TControlForm: the screen saver's invisible main form. It carries the pack's control component
// and the three hooks through which the pack obtains the saver window, the configuration dialog
// and the settings objects.
#pragma once

#include <memory>

#include "scrpack/scr_control.h"

namespace lumivane {

class TControlForm {
 public:
  TControlForm();

  std::unique_ptr<TScrForm> ScrControlDoSaver();
  std::unique_ptr<TScrDialog> ScrControlDoConfig();
  std::unique_ptr<TScrExtraSettings> ScrControlDoExtras();

  TScrControl ScrControl;
};

}  // namespace lumivane
