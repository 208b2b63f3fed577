// A form: a window of the program with a canvas on its own device context, a colour that its
// canvas clears to, and paint and resize events. A form may answer any message of its window
// before the form's own handling (WndProc), for instance to swallow the background erase.
#pragma once

#include <functional>
#include <string>

#include "canvas.h"
#include "window.h"

namespace lumivane {

class TForm : public Window {
 public:
  TForm() = default;
  ~TForm() override;

  bool CreateForm(const WindowArgs& args);
  TCanvas& Canvas() { return canvas_; }
  COLORREF Color = RGB(0, 0, 0);
  void Show();
  void Hide();
  bool Visible() const;
  // Hides and destroys the window.
  void Close();

  std::function<void()> OnPaint;
  std::function<void()> OnResize;

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  TCanvas canvas_;
};

}  // namespace lumivane
