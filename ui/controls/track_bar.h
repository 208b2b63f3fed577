// A track bar (msctls_trackbar32): a horizontal slider over a range, raising OnChange whenever
// its position changes, by the user or by the program.
#pragma once

#include <functional>

#include "ui/controls/control.h"

namespace lumivane {

class TTrackBar : public Control {
 public:
  // Ticks at every step, below the bar.
  void SetRange(int min, int max);
  int Min() const;
  int Max() const;
  int Position() const;
  void SetPosition(int position);
  std::function<void()> OnChange;

 protected:
  void Prepare(CreateControlArgs& args) override;
  bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  int last_ = 0;
};

}  // namespace lumivane
