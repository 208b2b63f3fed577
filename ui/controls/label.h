// A label: static text, left-aligned or centred, in its own font and colour. A transparent label
// draws no background, so a blank one is a clickable area over whatever lies below it.
#pragma once

#include <functional>

#include "ui/controls/control.h"

namespace lumivane {

class TLabel : public Control {
 public:
  enum class Alignment { Left, Center, Right };
  Alignment Align = Alignment::Left;
  // "&" shows as it is instead of underlining the next letter.
  bool NoPrefix = false;
  bool Transparent = false;
  COLORREF TextColor = GetSysColor(COLOR_WINDOWTEXT);
  // The cursor over the label; nullptr: the arrow.
  LPCSTR Cursor = nullptr;
  std::function<void()> OnClick;

  void SetCaption(const std::string& text);

 protected:
  void Prepare(CreateControlArgs& args) override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

}  // namespace lumivane
