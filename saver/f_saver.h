// TSaverForm: the saver window. Its picture timer drives the slideshow: each tick shows the next
// enabled entry of the current set, cleared to black first; an empty list keeps the screen black.
// While a picture is on show, the next one is decoded on a worker thread at the size it will be
// drawn at, so that its tick only lays it out and draws it.
// Full screen, the window on the primary monitor walks the set in stored order; a window on
// another monitor (on a thread of its own, see scr_monitor_thread.h) picks its entries with the
// other monitors' pictures kept from it and its own shape first (monitor_shows.h), laid out for
// its own monitor's size.
#pragma once

#include <string>

#include "saver/f_extras.h"
#include "saver/picture_layout.h"
#include "saver/picture_preparer.h"
#include "scrpack/scr_form.h"
#include "scrpack/scr_settings.h"
#include "ui/paint_box.h"
#include "ui/timer.h"

namespace lumivane {

class TSaverForm : public TScrForm {
 public:
  TSaverForm(RegistryBackend& registry, const TScrSettings::ExtrasFactory& doExtras);
  ~TSaverForm() override;

  void ImageTimerTimer();
  void ScrSettingsChange(TScrSettings* sender, TScrChangeCode changeCode, void* data);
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
  // Whether the last pan ran to the end of its closing still phase (false: it stopped because the
  // window was hidden, its host was ending, or it could not be drawn).
  bool LastPanFinished() const { return FLastPanFinished; }
  // Whether the picture that the next tick shows is prepared or being prepared.
  bool NextPrepared() const;
  // The font the captions are drawn in: Arial, or where it is missing a font of the same
  // measures (Liberation Sans), else DejaVu Sans, else Tahoma.
  const std::string& CaptionFont() const { return FCaptionFont; }

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnDestroyed() override;

 private:
  TExtras& Extras() const;
  void ClearWindow();
  void ShowImage(int index);
  void LayoutImage(const PreparedPicture& picture);
  void PanHorizontal(const PreparedPicture& picture);
  void PanVertical(const PreparedPicture& picture);
  void Pan(const PreparedPicture& picture);
  // The entry that the next tick shows: the next in stored order, or on a secondary monitor its
  // pick (made now when none is coming yet).
  int TickIndex();
  // What the tick for the entry at index shows, with the window and settings as they are now.
  PictureRequest RequestFor(int index) const;
  // Starts preparing the entry after the one shown last, when another tick will come.
  void PrepareNext();
  // On a secondary monitor, told that the primary has reached what it shows or has coming: moves
  // on at once, or picks its next entry anew.
  void LookAgain();
  // Sleeps, then handles the waiting messages; false when the pan is to stop (see StillOnShow).
  bool SleepAndPump(unsigned milliseconds);
  // Whether a pan goes on: the window is shown and the window that hosts it is not ending.
  bool StillOnShow() const;
  void DrawCaptions(const std::string& title, const std::string& credits);

  int FEntryIndex = -1;
  double FScaleX = 1;
  double FScaleY = 1;
  bool FPanMarked = false;
  std::string FTitle;
  std::string FCredits;
  std::string FCaptionFont;
  bool FLastPanFinished = false;
  bool FFirstTickCame = false;
  int FSlot = -1;      // of a secondary monitor among the shared shows
  int FComing = -1;    // its pick for the next tick
  bool FPanning = false;
  bool FPanStop = false;  // the pan on show is to stop: the primary monitor has reached it
  static constexpr UINT kLookAgain = WM_APP + 0x31;
  PicturePreparer FPreparer;
};

}  // namespace lumivane
