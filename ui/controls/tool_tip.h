// The tooltips of a form's controls: one tooltip window, a text per control.
#pragma once

#include <windows.h>

#include <string>

namespace lumivane {

class TToolTip {
 public:
  TToolTip() = default;
  ~TToolTip();
  TToolTip(const TToolTip&) = delete;
  TToolTip& operator=(const TToolTip&) = delete;

  void Create(HWND form);
  HWND Handle() const { return hwnd_; }
  void AddTool(HWND control, const std::string& text);
  // The text shown over the control, or empty.
  std::string Text(HWND control) const;

 private:
  HWND hwnd_ = nullptr;
  HWND form_ = nullptr;
};

}  // namespace lumivane
