#include "saver/f_saver.h"

#include <algorithm>
#include <cstring>

#include "base/exceptions.h"
#include "saver/caption_layout.h"
#include "saver/monitor_shows.h"
#include "saver/picture_shape.h"
#include "store/encodings.h"
#include "store/entries.h"
#include "ui/application.h"

namespace lumivane {

TSaverForm::TSaverForm(RegistryBackend& registry, const TScrSettings::ExtrasFactory& doExtras)
    : PaintBox(Canvas().Handle()), ScrSettings(registry, doExtras) {
  Color = RGB(0, 0, 0);
  Canvas().BrushColor = Color;
  Purpose = smSaver;
  UseScrSettings(&ScrSettings);
  ScrSettings.OnChange = [this](TScrSettings* sender, TScrChangeCode code, void* data) { ScrSettingsChange(sender, code, data); };
  ScrSettings.Loaded();
  OnPaint = [this] { FormPaint(); };
  OnResize = [this] { FormResize(); };
  FormResize();
  FCaptionFont = InstalledFontName({"Arial", "Liberation Sans", "DejaVu Sans", "Tahoma"});
  if (IsSecondary()) {
    const HWND window = Handle();
    FSlot = MonitorShows::Shared().Join(ShapeOf(ScreenWidth(), ScreenHeight()),
                                        [window] { PostMessageW(window, kLookAgain, 0, 0); });
  } else if (IsFullScreen()) {
    // The other monitors' windows come after this one: they know its first picture.
    MonitorShows::Shared().PrimaryShows(-1, Extras().NextEntryIndex(-1));
  }
  ImageTimer.OnTimer = [this] { ImageTimerTimer(); };
  ImageTimer.SetInterval(1);
  ImageTimer.SetEnabled(true);
}

TSaverForm::~TSaverForm() {
  ImageTimer.SetEnabled(false);
  if (FSlot >= 0) MonitorShows::Shared().Leave(FSlot);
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
  FFirstTickCame = true;
  TExtras& extras = Extras();
  ImageTimer.SetInterval(ImageSpeedMilliseconds(extras.Values.Slideshow.ImageSpeed));
  const int n = static_cast<int>(extras.EnabledEntries.size());
  if (n == 0) {
    ClearWindow();
    return;
  }
  // The primary monitor may have reached this monitor's pick since it was made.
  if (FSlot >= 0 && FComing >= 0 && MonitorShows::Shared().ComingTaken(FSlot)) FComing = -1;
  const int index = TickIndex();
  if (index < 0) return;
  FComing = -1;
  if (FSlot >= 0) {
    MonitorShows::Shared().Shown(FSlot, index);
  } else if (IsFullScreen()) {
    MonitorShows::Shared().PrimaryShows(index, extras.NextEntryIndex(index));
  }
  ShowImage(index);
}

int TSaverForm::TickIndex() {
  const TExtras& extras = Extras();
  if (FSlot < 0) return extras.NextEntryIndex(FEntryIndex);
  if (FComing < 0) {
    const std::vector<Shape>& shapes = MonitorShows::Shared().Shapes([&extras] {
      std::vector<Shape> found;
      for (const std::string& entry : extras.EnabledEntries) {
        found.push_back(PictureShape(PicturePath(extras.Values.Root, SplitPicEntry(entry).filePart)));
      }
      return found;
    });
    FComing = shapes.size() == extras.EnabledEntries.size() ? MonitorShows::Shared().Next(FSlot, shapes) : -1;
    if (FComing < 0) FComing = extras.NextEntryIndex(FEntryIndex);
  }
  return FComing;
}

namespace {

// The decoded pixels in a bitmap that the canvas can draw; false when it cannot be had.
bool ToBitmap(const DecodedImage& image, TBitmap& bitmap) {
  if (image.Empty() || !bitmap.SetSize(image.Width(), image.Height(), image.Components() == 1 ? 8 : 24)) return false;
  const std::size_t row = std::min(image.Stride(), bitmap.Stride());
  for (int y = 0; y < image.Height(); ++y) {
    std::memcpy(bitmap.ScanLine(y), image.Pixels() + image.Stride() * static_cast<std::size_t>(y), row);
  }
  return true;
}

}  // namespace

PictureRequest TSaverForm::RequestFor(int index) const {
  const TExtras& extras = Extras();
  const PicEntryFields fields = SplitPicEntry(extras.EnabledEntries[static_cast<std::size_t>(index)]);
  return PictureRequest{index,        PicturePath(extras.Values.Root, fields.filePart), IsPanoramic(fields.filePart),
                        extras.Values.Slideshow.StretchScr, ClientWidth(), ClientHeight(), FScaleX, FScaleY};
}

void TSaverForm::PrepareNext() {
  const int n = static_cast<int>(Extras().EnabledEntries.size());
  if (Handle() == nullptr || n == 0 || ImageTimer.Interval() == 0) return;
  FPreparer.Prepare(RequestFor(TickIndex()));
}

bool TSaverForm::NextPrepared() const {
  const int n = static_cast<int>(Extras().EnabledEntries.size());
  if (n == 0) return false;
  if (FSlot >= 0) return FComing >= 0 && FPreparer.Holds(RequestFor(FComing));
  return FPreparer.Holds(RequestFor(Extras().NextEntryIndex(FEntryIndex)));
}

void TSaverForm::ShowImage(int index) {
  FEntryIndex = index;
  const TExtras& extras = Extras();
  const PicEntryFields fields = SplitPicEntry(extras.EnabledEntries[static_cast<std::size_t>(index)]);
  FTitle = fields.title;
  FCredits = fields.credits;
  FPanMarked = IsPanoramic(fields.filePart);
  try {
    ClearWindow();
    // Prepared while the last one was on show, or decoded now.
    const std::unique_ptr<PreparedPicture> picture = FPreparer.Take(RequestFor(index));
    // The next one decodes while this one is on show, or pans.
    PrepareNext();
    if (!picture || !picture->loaded) return;  // black until the next tick, and no captions
    LayoutImage(*picture);
    FormPaint();
  } catch (...) {
    // A picture that cannot be shown leaves the screen black until the next tick.
  }
}

void TSaverForm::LayoutImage(const PreparedPicture& picture) {
  const PictureLayout& layout = picture.layout;
  if (layout.kind == LayoutKind::Nothing) return;
  FPanMarked = layout.panMarked;
  PaintBox.SetBounds(layout.box.left, layout.box.top, layout.box.width, layout.box.height);
  switch (layout.kind) {
    case LayoutKind::PanHorizontal:
      PanHorizontal(picture);
      return;
    case LayoutKind::PanVertical:
      PanVertical(picture);
      return;
    default: {
      // Only the part of the picture that the window shows was decoded.
      TBitmap shown;
      if (!picture.decoded || !ToBitmap(picture.image, shown)) throw Exception("The picture cannot be drawn");
      PaintBox.Canvas().Draw(picture.part.left, picture.part.top, shown);
      return;
    }
  }
}

void TSaverForm::LookAgain() {
  if (FSlot < 0 || !FFirstTickCame) return;
  if (MonitorShows::Shared().Displaced(FSlot)) {
    // On to the next picture now: a pan stops, else the tick comes at once.
    if (FPanning) {
      FPanStop = true;
    } else {
      ImageTimer.SetInterval(1);
    }
  } else if (FComing >= 0 && MonitorShows::Shared().ComingTaken(FSlot)) {
    FComing = -1;
    PrepareNext();
  }
}

void TSaverForm::PanHorizontal(const PreparedPicture& picture) { Pan(picture); }

void TSaverForm::PanVertical(const PreparedPicture& picture) { Pan(picture); }

bool TSaverForm::SleepAndPump(unsigned milliseconds) {
  Sleep(milliseconds);
  Application.ProcessMessages();
  return StillOnShow();
}

bool TSaverForm::StillOnShow() const { return WindowShown() && !HostEnding(); }

void TSaverForm::Pan(const PreparedPicture& picture) {
  const LayoutKind direction = picture.layout.kind;
  FLastPanFinished = false;
  ImageTimer.SetEnabled(false);
  const bool primary = FSlot < 0 && IsFullScreen();
  if (primary) MonitorShows::Shared().PrimaryPans(true);
  FPanning = true;
  FPanStop = false;
  try {
    const Size size = picture.scaled;
    const Box box{PaintBox.Left(), PaintBox.Top(), PaintBox.Width(), PaintBox.Height()};
    // Only the part of the bitmap that the window can ever show was decoded.
    const Box& part = picture.part;
    TBitmap bitmap;
    if (!picture.decoded || !ToBitmap(picture.image, bitmap)) throw Exception("The pan cannot be drawn");
    const Offset opening = PanOpening(direction, size, box);
    PaintBox.Canvas().Draw(opening.x + part.left, opening.y + part.top, bitmap);
    FormPaint();
    bool shown = true;
    for (int i = 0; i < kPanOpeningStill.pauses && shown; ++i) shown = SleepAndPump(kPanOpeningStill.pauseMilliseconds) && !FPanStop;
    const int steps = PanStepCount(direction, size, box);
    for (int step = 1; step <= steps && shown; ++step) {
      const double scale = direction == LayoutKind::PanHorizontal ? FScaleX : FScaleY;
      Sleep(static_cast<unsigned>(PanStepDelay(Extras().Values.Slideshow.PanSpeed, scale)));
      const Offset at = PanStep(direction, size, box, step);
      PaintBox.Canvas().Draw(at.x + part.left, at.y + part.top, bitmap);
      Application.ProcessMessages();
      shown = StillOnShow() && !FPanStop;
    }
    for (int i = 0; i < kPanClosingStill.pauses && shown; ++i) shown = SleepAndPump(kPanClosingStill.pauseMilliseconds) && !FPanStop;
    FLastPanFinished = shown;
  } catch (...) {
    // A pan that cannot go on ends here; the slideshow carries on.
  }
  FPanning = false;
  // Stopped for the primary monitor, which has reached this picture: the next one comes at once.
  if (FPanStop) ImageTimer.SetInterval(1);
  FPanStop = false;
  if (primary) MonitorShows::Shared().PrimaryPans(false);
  ImageTimer.SetEnabled(true);
}

void TSaverForm::FormPaint() {
  if (Handle() != nullptr && Extras().Values.Slideshow.ShowCaptions && ScrMode() == smSFull) DrawCaptions(FTitle, FCredits);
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

void TSaverForm::ScrSettingsChange(TScrSettings* sender, TScrChangeCode changeCode, void*) {
  if (changeCode != sccSaverSettings || sender == nullptr) return;
  const TExtras* edited = sender->Extras<TExtras>();
  if (edited == nullptr) return;
  // Until the first tick the timer keeps its start, so that the first picture comes at once
  // whatever the interval; the first tick takes the interval from the settings. Later, a new
  // interval counts from now and the picture on show stays.
  if (FFirstTickCame) ImageTimer.SetInterval(ImageSpeedMilliseconds(edited->Values.Slideshow.ImageSpeed));
  // The edited slideshow settings; the set and its entries stay the window's own.
  Extras().Values.Slideshow = edited->Values.Slideshow;
  // What was prepared may have been made for the old settings.
  FPreparer.Discard();
  PrepareNext();
}

void TSaverForm::FormResize() {
  const int width = ClientWidth();
  const int height = ClientHeight();
  if (width <= 0 || height <= 0) return;
  FScaleX = static_cast<double>(ScreenWidth()) / width;
  FScaleY = static_cast<double>(ScreenHeight()) / height;
  // A picture prepared for another size is of no use.
  FPreparer.Discard();
}

LRESULT TSaverForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Nothing clears the window but the slideshow itself: what was drawn stays until drawn over.
  if (message == WM_ERASEBKGND) return 1;
  // A new screen size: new scales, and a prepared picture of the old size is of no use.
  if (message == WM_DISPLAYCHANGE) FormResize();
  if (message == kLookAgain) {
    LookAgain();
    return 0;
  }
  return TScrForm::WndProc(message, wParam, lParam);
}

void TSaverForm::OnDestroyed() {
  // Closed (by the pack, or by a preview host's WM_CLOSE): no more ticks and no more decoding.
  ImageTimer.SetEnabled(false);
  FPreparer.Discard();
  TScrForm::OnDestroyed();
}

}  // namespace lumivane
