// TScrForm: the base of a saver window. The pack decides where the window goes before it asks the
// program for one: full screen (borderless, top-most, the screen's size, the cursor hidden,
// closed by a key, a mouse button or a mouse movement beyond the threshold), or hosted as a
// borderless child filling a host window (input ignored).
#pragma once

#include <functional>

#include "form.h"
#include "scr_mode.h"

namespace lumivane {

class TScrSettings;

struct ScrPlacement {
  enum Kind { Normal, FullScreen, Hosted } kind = Normal;
  HWND host = nullptr;
};

// Where the next saver window goes; the pack sets it before it asks for the window.
void SetNextScrPlacement(const ScrPlacement& placement);

class TScrForm : public TForm {
 public:
  TScrForm();
  ~TScrForm() override;

  TScrMode Purpose = smSaver;
  bool IsFullScreen() const { return placement_.kind == ScrPlacement::FullScreen; }
  // The settings component whose general options hold the mouse threshold.
  void UseScrSettings(const TScrSettings* settings) { settings_ = settings; }
  // Runs when the window has gone, whatever closed it.
  std::function<void()> OnEnded;

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnDestroyed() override;

 private:
  bool MovedBeyondThreshold() const;

  ScrPlacement placement_;
  POINT start_{};
  const TScrSettings* settings_ = nullptr;
};

}  // namespace lumivane
