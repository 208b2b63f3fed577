#include "f_saver.h"

#include <algorithm>

#include "encodings.h"
#include "entries.h"
#include "fit_layout.h"

namespace lumivane {

unsigned TimeBetweenImages(int imageSpeed) {
  constexpr std::int64_t kLongestWait = 0x7FFFFFFF;  // the longest a timer waits
  return static_cast<unsigned>(std::min(ImageSpeedMilliseconds(imageSpeed), kLongestWait));
}

TSaverForm::TSaverForm(RegistryBackend& registry, const TScrSettings::ExtrasFactory& doExtras)
    : PaintBox(Canvas().Handle()), ScrSettings(registry, doExtras) {
  Color = RGB(0, 0, 0);
  Canvas().BrushColor = Color;
  Purpose = smSaver;
  UseScrSettings(&ScrSettings);
  ScrSettings.OnChange = [this](TScrSettings* sender, int code, void* data) { ScrSettingsChange(sender, code, data); };
  ScrSettings.Loaded();
  OnPaint = [this] { FormPaint(); };
  OnResize = [this] { FormResize(); };
  FormResize();
  ImageTimer.OnTimer = [this] { ImageTimerTimer(); };
  ImageTimer.SetInterval(1);
  ImageTimer.SetEnabled(true);
}

TSaverForm::~TSaverForm() {
  ImageTimer.SetEnabled(false);
  OnPaint = nullptr;
  OnResize = nullptr;
}

TExtras& TSaverForm::Extras() const { return *ScrSettings.Extras<TExtras>(); }

void TSaverForm::ClearWindow() {
  RECT client{0, 0, ClientWidth(), ClientHeight()};
  Canvas().FillRect(client);
}

void TSaverForm::ImageTimerTimer() {
  TExtras& extras = Extras();
  ImageTimer.SetInterval(TimeBetweenImages(extras.ImageSpeed));
  const int n = static_cast<int>(extras.EnabledEntries.size());
  if (n == 0) {
    ClearWindow();
    return;
  }
  int next = FEntryIndex + 1;
  if (next >= n) next = 0;
  ShowImage(next);
}

void TSaverForm::ShowImage(int index) {
  FEntryIndex = index;
  const TExtras& extras = Extras();
  const PicEntryFields fields = SplitPicEntry(extras.EnabledEntries[static_cast<std::size_t>(index)]);
  FTitle = fields.title;
  FCredits = fields.credits;
  FPanMarked = IsPanoramic(fields.filePart);
  TPicture picture;
  try {
    ClearWindow();
    picture.LoadFromFile(PicturePath(extras.Root, fields.filePart));
    LayoutImage(picture);
    FormPaint();
  } catch (...) {
    // A picture that cannot be shown leaves the screen black until the next tick.
  }
}

void TSaverForm::LayoutImage(const TPicture& picture) {
  const RECT r = FittedRect(picture.Width(), picture.Height(), ClientWidth(), ClientHeight());
  PaintBox.SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
  PaintBox.Canvas().StretchDraw(RECT{0, 0, PaintBox.Width(), PaintBox.Height()}, picture.Graphic());
}

void TSaverForm::FormPaint() {}

void TSaverForm::ScrSettingsChange(TScrSettings* sender, int changeCode, void*) {
  if (changeCode != 2 || sender == nullptr) return;
  const TExtras* edited = sender->Extras<TExtras>();
  if (edited == nullptr) return;
  ImageTimer.SetInterval(TimeBetweenImages(edited->ImageSpeed));
  TExtras& own = Extras();
  own.ImageSpeed = edited->ImageSpeed;
  own.PanSpeed = edited->PanSpeed;
  own.StretchScr = edited->StretchScr;
  own.ShowCaptions = edited->ShowCaptions;
}

void TSaverForm::FormResize() {
  const int width = ClientWidth();
  const int height = ClientHeight();
  if (width <= 0 || height <= 0) return;
  FScaleX = static_cast<double>(GetSystemMetrics(SM_CXSCREEN)) / width;
  FScaleY = static_cast<double>(GetSystemMetrics(SM_CYSCREEN)) / height;
}

LRESULT TSaverForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Nothing clears the window but the slideshow itself: what was drawn stays until drawn over.
  if (message == WM_ERASEBKGND) return 1;
  return TScrForm::WndProc(message, wParam, lParam);
}

}  // namespace lumivane
