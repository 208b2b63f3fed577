// A progress bar: how much of a known whole is done.
#pragma once

#include "ui/controls/control.h"

namespace lumivane {

class TProgressBar : public Control {
 public:
  // done of total; a total of 0 shows an empty bar.
  void SetProgress(int done, int total);
  int Position() const;
  int Max() const;

 protected:
  void Prepare(CreateControlArgs& args) override;
};

}  // namespace lumivane
