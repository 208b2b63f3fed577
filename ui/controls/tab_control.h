// A tab control (SysTabControl32): a row of tabs over a frame, raising OnChange when the user
// picks another tab.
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
  bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

}  // namespace lumivane
