// A form: a top-level window of the program. It has a canvas on its own device context and a
// colour that its background is cleared to, a font for its controls, and the events of the class
// library's forms. Closing the application's main form ends the program; a form shown modally
// runs its own message loop until its ModalResult is set or it is closed.
#pragma once

#include <functional>
#include <string>

#include "ui/canvas.h"
#include "ui/font.h"
#include "ui/window.h"

namespace lumivane {


// Modal results, as the dialog buttons give them.
enum TModalResult : int { mrNone = 0, mrOk = IDOK, mrCancel = IDCANCEL };

enum class TMouseButton { Left, Right, Middle };

class TForm : public Window {
 public:
  TForm() = default;
  ~TForm() override;

  bool CreateForm(const WindowArgs& args);
  // A dialog's form: the dialog frame around a client area of the given size (at 96 pixels per
  // inch, scaled), centred on the work area, in the button face colour, with the dialog font and
  // the dialog keys.
  bool CreateDialogForm(HWND owner, const char* className, const std::string& caption,
                        int clientWidth, int clientHeight);
  TCanvas& Canvas() { return canvas_; }
  COLORREF Color = RGB(0, 0, 0);
  void Show();
  void Hide();
  bool Visible() const;
  // Hides and destroys the window, asking nobody.
  void Close();
  // Closes the window as the close box does: OnClose decides; the main form ends the program,
  // a modal form ends its loop, any other form is hidden.
  void RequestClose();

  // The font of the form's controls; set before the controls are made.
  void SetControlFont(const TFont& font);
  HFONT ControlFont() const { return controlFont_; }
  // Tab, Enter and Escape move between controls and press the default and cancel buttons
  // (IsDialogMessage in the message loop).
  bool DialogKeys = false;
  // What Enter and Escape press; nullptr: nothing.
  std::function<void()> OnDefaultKey;
  std::function<void()> OnCancelKey;

  // Shows the form modally over its owner (disabled meanwhile) and returns its ModalResult.
  int ShowModal();
  int ModalResult = mrNone;
  bool Modal() const { return modal_; }
  // Whether the form is on its way out: shown modally and its loop has its result, or its window
  // is being destroyed. Work that runs its own loop inside the form's (a long animation) stops.
  bool Ending() const { return (modal_ && ModalResult != mrNone) || destroying_; }
  // What closing does to a form that is neither the main form nor modal: hide it (the class
  // library's usual way for a form that lives for the whole program) or destroy its window.
  bool HideOnClose = false;

  // The layout is designed at 96 pixels per inch: a length scaled to the system's DPI.
  static int Scaled(int pixels);

  std::function<void()> OnPaint;
  std::function<void()> OnResize;
  std::function<void()> OnActivate;
  std::function<void()> OnShow;
  // Set canClose to false to keep the window.
  std::function<void(bool& canClose)> OnClose;
  std::function<void(WORD key)> OnKeyDown;
  // A key pressed anywhere in the form, before the focused control and the dialog keys see it:
  // true when the form handled it (a page switch, F1 for the help).
  std::function<bool(WORD key)> OnShortCut;
  std::function<void(TMouseButton button, int x, int y)> OnMouseDown;
  std::function<void()> OnDblClick;
  std::function<void()> OnDestroy;

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnDestroyed() override;

 private:
  TCanvas canvas_;
  HFONT controlFont_ = nullptr;
  bool modal_ = false;
  bool destroying_ = false;
};

}  // namespace lumivane
