// An up-down control (msctls_updown32) attached to the edit on its left, over a range.
#pragma once

#include <functional>

#include "ui/controls/control.h"

namespace lumivane {

class TUpDown : public Control {
 public:
  // Sets the buddy's text to its position; the up-down stays where it was made.
  void Attach(HWND buddy);
  void SetRange(int min, int max);
  int Position() const;
  void SetPosition(int position);
  std::function<void()> OnChange;

 protected:
  void Prepare(CreateControlArgs& args) override;
  bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

}  // namespace lumivane
