// A check box, raising OnClicked when the user changes it.
#pragma once

#include <functional>

#include "ui/controls/control.h"

namespace lumivane {

class TCheckBox : public Control {
 public:
  bool Checked() const;
  void SetChecked(bool checked);
  std::function<void()> OnClicked;

 protected:
  void Prepare(CreateControlArgs& args) override;
  bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

}  // namespace lumivane
