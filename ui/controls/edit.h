// A single-line edit, raising OnChange when its text changes.
#pragma once

#include <functional>

#include "ui/controls/control.h"

namespace lumivane {

class TEdit : public Control {
 public:
  bool DigitsOnly = false;
  bool RightAligned = false;
  int MaxLength = 0;  // 0: no limit
  std::function<void()> OnChange;

 protected:
  void Prepare(CreateControlArgs& args) override;
  void Created() override;
  bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

}  // namespace lumivane
