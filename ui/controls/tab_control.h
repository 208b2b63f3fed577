// A tab control (SysTabControl32): a row of tabs over a frame, raising OnChange when the user
// picks another tab. Used as a frame for controls, which are its form's children laid over it.
#pragma once

#include <functional>
#include <string>

#include "control.h"

namespace lumivane {

class TTabControl : public Control {
 public:
  void AddTab(const std::string& text);
  int TabIndex() const;
  void SetTabIndex(int index);
  int Count() const;
  // The frame's inner area, in the control's client pixels.
  RECT DisplayRect() const;
  std::function<void()> OnChange;

 protected:
  void Prepare(CreateControlArgs& args) override;
  // The frame is drawn in the dialog colour, as the controls on it are.
  void Created() override;
  bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

}  // namespace lumivane
