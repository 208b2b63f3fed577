// A drop-down list that cannot be typed into (CBS_DROPDOWNLIST), raising OnChange when the user
// chooses an item.
#pragma once

#include <functional>
#include <string>

#include "ui/controls/control.h"

namespace lumivane {

class TComboBox : public Control {
 public:
  void AddItem(const std::string& text);
  void ClearItems();
  int Count() const;
  std::string Item(int index) const;
  // -1 when nothing is selected.
  int ItemIndex() const;
  // Selects without raising OnChange, as a program's choice does.
  void SetItemIndex(int index);
  std::function<void()> OnChange;

 protected:
  void Prepare(CreateControlArgs& args) override;
  bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

}  // namespace lumivane
