// A push button, raising OnClicked.
#pragma once

#include <functional>

#include "ui/controls/control.h"

namespace lumivane {

class TButton : public Control {
 public:
  // The default button of its form: Enter presses it.
  bool IsDefault = false;
  std::function<void()> OnClicked;
  // Runs OnClicked as a click does, when the button is enabled.
  void Click();

 protected:
  void Prepare(CreateControlArgs& args) override;
  bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

}  // namespace lumivane
