// TScrForm: the base of a saver window. The pack decides where the window goes before it asks the
// program for one: full screen (borderless, top-most, the primary screen's size, the cursor
// hidden, closed by a key, a mouse button or a mouse movement beyond the threshold), or hosted as
// a borderless child filling a host window (input ignored). A full-screen saver lets the system
// power the display off; it only keeps another screen saver from starting.
#pragma once

#include <functional>

#include "scrpack/scr_mode.h"
#include "scrpack/scr_monitors.h"
#include "ui/form.h"

namespace lumivane {

class TScrSettings;

// A full-screen window covers the primary screen, or the area of another monitor: a secondary
// window, which never takes the activation or the keyboard from the primary one.
struct ScrPlacement {
  enum Kind { Normal, FullScreen, Hosted };
  ScrPlacement() = default;
  ScrPlacement(Kind kind_, HWND host_, ScrRect area_ = {}) : kind(kind_), host(host_), area(area_) {}
  Kind kind = Normal;
  HWND host = nullptr;
  ScrRect area;  // FullScreen on another monitor; empty: the primary screen
};

// Whether a full-screen saver keeps a system command from the system's own handling: only the
// start of a screen saver (SC_SCREENSAVE). Powering the display off (SC_MONITORPOWER) and every
// other command go on.
bool ScrSwallowsSysCommand(WPARAM command);

// Where the next saver window made on this thread goes; the pack sets it before it asks for the
// window.
void SetNextScrPlacement(const ScrPlacement& placement);

class TScrForm : public TForm {
 public:
  TScrForm();
  ~TScrForm() override;

  TScrMode Purpose = smSaver;
  bool IsFullScreen() const { return placement_.kind == ScrPlacement::FullScreen; }
  // A full-screen window on a monitor other than the primary one.
  bool IsSecondary() const { return IsFullScreen() && placement_.area.right > placement_.area.left; }
  // The size of the screen the window stands for: its monitor's when secondary, else the primary
  // screen's.
  int ScreenWidth() const;
  int ScreenHeight() const;
  // Runs when the system's monitors change (WM_DISPLAYCHANGE).
  std::function<void()> OnDisplayChange;
  // The window's settings component: its general options hold the mouse threshold, and change
  // notices for the window go to it.
  void UseScrSettings(TScrSettings* settings) { settings_ = settings; }
  TScrSettings* ScrSettingsComponent() const { return settings_; }
  // Runs when the window has gone, whatever closed it.
  std::function<void()> OnEnded;
  // Whether the window itself is shown, whatever its parents show: a saver in a page of a dialog
  // that is not on top is still running.
  bool WindowShown() const;
  // Whether a window of this program that holds this one is on its way out: a dialog whose modal
  // loop has its result (OK, Cancel, Escape, the close box), or a window being destroyed.
  bool HostEnding() const;
  // Whether this input closes a full-screen saver: a key, a mouse button, or (for a mouse
  // movement) the pointer farther than the threshold from where it stood when the window was made.
  // Input to the pack's other windows of the run (the covers of other monitors) counts too.
  bool ClosesOn(UINT message) const;

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnDestroyed() override;

 private:
  bool MovedBeyondThreshold() const;

  ScrPlacement placement_;
  POINT start_{};
  TScrSettings* settings_ = nullptr;
};

}  // namespace lumivane
