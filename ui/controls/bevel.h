// A bevel: a sunken line across a form, separating groups of controls.
#pragma once

#include "ui/controls/control.h"

namespace lumivane {

class TBevel : public Control {
 protected:
  void Prepare(CreateControlArgs& args) override;
};

}  // namespace lumivane
