// A status bar at the bottom of its form, with panels of fixed widths (the last may take the rest).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/controls/control.h"

namespace lumivane {

class TStatusBar : public Control {
 public:
  // Widths as designed at 96 dpi; -1 for a last panel that takes the rest of the bar.
  void SetPanels(const std::vector<int>& widths);
  void SetPanelText(int panel, const std::string& text);
  std::string PanelText(int panel) const;

  // A double click on a panel, with the panel's index.
  std::function<void(int panel)> OnDblClick;

 protected:
  void Prepare(CreateControlArgs& args) override;
  bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

}  // namespace lumivane
