#include "f_saver.h"

#include <algorithm>

#include "application.h"
#include "caption_layout.h"
#include "encodings.h"
#include "entries.h"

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
  FCaptionFont = InstalledFontName({"Arial", "Liberation Sans", "DejaVu Sans", "Tahoma"});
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
  if (Handle() == nullptr) return;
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
  if (picture.Empty()) return;
  const PictureLayout layout = LayoutPicture(picture.Width(), picture.Height(), ClientWidth(), ClientHeight(), FScaleX,
                                             FScaleY, FPanMarked, Extras().StretchScr);
  if (layout.kind == LayoutKind::Nothing) return;
  FPanMarked = layout.panMarked;
  PaintBox.SetBounds(layout.box.left, layout.box.top, layout.box.width, layout.box.height);
  switch (layout.kind) {
    case LayoutKind::PanHorizontal:
      PanHorizontal(picture, layout.fit);
      return;
    case LayoutKind::PanVertical:
      PanVertical(picture, layout.fit);
      return;
    default: {
      TBitmap scaled;
      picture.DrawInto(scaled, PaintBox.Width(), PaintBox.Height());
      PaintBox.Canvas().Draw(0, 0, scaled);
      return;
    }
  }
}

void TSaverForm::PanHorizontal(const TPicture& picture, bool fit) { Pan(picture, fit, LayoutKind::PanHorizontal); }

void TSaverForm::PanVertical(const TPicture& picture, bool fit) { Pan(picture, fit, LayoutKind::PanVertical); }

bool TSaverForm::SleepAndPump(unsigned milliseconds) {
  Sleep(milliseconds);
  Application.ProcessMessages();
  return Visible();
}

void TSaverForm::Pan(const TPicture& picture, bool fit, LayoutKind direction) {
  ImageTimer.SetEnabled(false);
  try {
    const Size size = PanBitmapSize(direction, fit, picture.Width(), picture.Height(), ClientWidth(), ClientHeight(),
                                    FScaleX, FScaleY);
    const Box box{PaintBox.Left(), PaintBox.Top(), PaintBox.Width(), PaintBox.Height()};
    // Only the part of the bitmap that the window can ever show is kept.
    const Box part = PanVisiblePart(direction, size, box, ClientWidth(), ClientHeight());
    TBitmap bitmap;
    picture.DrawPartInto(bitmap, size.width, size.height, part.left, part.top, part.width, part.height);
    const Offset opening = PanOpening(direction, size, box);
    PaintBox.Canvas().Draw(opening.x + part.left, opening.y + part.top, bitmap);
    FormPaint();
    bool shown = true;
    for (int i = 0; i < 100 && shown; ++i) shown = SleepAndPump(50);
    const int steps = PanStepCount(direction, size, box);
    for (int step = 1; step <= steps && shown; ++step) {
      const double scale = direction == LayoutKind::PanHorizontal ? FScaleX : FScaleY;
      Sleep(static_cast<unsigned>(PanStepDelay(Extras().PanSpeed, scale)));
      const Offset at = PanStep(direction, size, box, step);
      PaintBox.Canvas().Draw(at.x + part.left, at.y + part.top, bitmap);
      Application.ProcessMessages();
      shown = Visible();
    }
    for (int i = 0; i < 100 && shown; ++i) shown = SleepAndPump(25);
  } catch (...) {
    // A pan that cannot go on ends here; the slideshow carries on.
  }
  ImageTimer.SetEnabled(true);
}

void TSaverForm::FormPaint() {
  if (Handle() != nullptr && Extras().ShowCaptions && ScrMode() == smSFull) DrawCaptions(FTitle, FCredits);
}

void TSaverForm::DrawCaptions(const std::string& title, const std::string& credits) {
  TCanvas& canvas = Canvas();
  canvas.Font.Name = FCaptionFont;
  canvas.Font.Color = RGB(255, 255, 255);
  canvas.BrushColor = Color;
  const int cw = ClientWidth();
  const int ch = ClientHeight();
  if (!title.empty()) {
    canvas.Font.Size = TitlePointSize(FScaleY);
    canvas.Font.Bold = true;
    canvas.TextOut(CaptionLeft(cw, canvas.TextWidth(title)), CaptionTitleTop(ch), CaptionText(title));
  }
  if (!credits.empty()) {
    canvas.Font.Size = CreditsPointSize(FScaleY);
    canvas.Font.Bold = false;
    canvas.TextOut(CaptionLeft(cw, canvas.TextWidth(credits)), CaptionCreditsTop(ch, FScaleY), CaptionText(credits));
  }
}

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
