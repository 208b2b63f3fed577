// A tab control (SysTabControl32): a row of tabs over a frame, raising OnChange when the user
// picks another tab. Controls laid on it are its children; their notifications reach their own
// objects through it.
#pragma once

#include <functional>
#include <string>

#include "control.h"

namespace lumivane {

class TTabControl : public Control {
 public:
  ~TTabControl() override;
  void AddTab(const std::string& text);
  int TabIndex() const;
  void SetTabIndex(int index);
  int Count() const;
  // The frame's inner area, in the control's client pixels.
  RECT DisplayRect() const;
  std::function<void()> OnChange;

 protected:
  void Prepare(CreateControlArgs& args) override;
  // The controls on the frame draw their background from the frame's own picture.
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  HBRUSH FrameBrush();
  HBRUSH frameBrush_ = nullptr;
};

}  // namespace lumivane
