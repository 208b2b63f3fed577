// TSaverForm: the saver window. Its picture timer drives the slideshow: each tick shows the next
// enabled entry of the current set, cleared to black first; an empty list keeps the screen black.
#pragma once

#include <string>

#include "f_extras.h"
#include "paint_box.h"
#include "picture.h"
#include "picture_layout.h"
#include "scr_form.h"
#include "scr_settings.h"
#include "timer.h"

namespace lumivane {

// Milliseconds between pictures for a stored ImageSpeed, within what a timer can wait; 0 stops
// the timer.
unsigned TimeBetweenImages(int imageSpeed);

class TSaverForm : public TScrForm {
 public:
  TSaverForm(RegistryBackend& registry, const TScrSettings::ExtrasFactory& doExtras);
  ~TSaverForm() override;

  void ImageTimerTimer();
  void ScrSettingsChange(TScrSettings* sender, int changeCode, void* data);
  void FormResize();
  void FormPaint();

  TPaintBox PaintBox;
  TScrSettings ScrSettings;
  TTimer ImageTimer;

  // What the window shows, for those who look.
  int EntryIndex() const { return FEntryIndex; }
  const std::string& Title() const { return FTitle; }
  const std::string& Credits() const { return FCredits; }
  bool PanMarked() const { return FPanMarked; }
  double ScaleX() const { return FScaleX; }
  double ScaleY() const { return FScaleY; }
  // The font the captions are drawn in: Arial, or where it is missing a font of the same
  // measures (Liberation Sans), else DejaVu Sans, else Tahoma.
  const std::string& CaptionFont() const { return FCaptionFont; }

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  TExtras& Extras() const;
  void ClearWindow();
  void ShowImage(int index);
  void LayoutImage(const TPicture& picture);
  void PanHorizontal(const TPicture& picture, bool fit);
  void PanVertical(const TPicture& picture, bool fit);
  void Pan(const TPicture& picture, bool fit, LayoutKind direction);
  // Sleeps, then handles the waiting messages; false when the window has gone meanwhile.
  bool SleepAndPump(unsigned milliseconds);
  void DrawCaptions(const std::string& title, const std::string& credits);

  int FEntryIndex = -1;
  double FScaleX = 1;
  double FScaleY = 1;
  bool FPanMarked = false;
  std::string FTitle;
  std::string FCredits;
  std::string FCaptionFont;
};

}  // namespace lumivane
