// The saver window in this process, on a fresh HKEY_CURRENT_USER, hosted in a test window.
#include "saver/f_saver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "core/made_pictures.h"
#include "core/store_fixture.h"
#include "core/test_files.h"
#include "store/registry_win32.h"
#include "store/store_layout.h"
#include "base/wide_text_win32.h"
#include "saver/caption_layout.h"
#include "ui/bitmap.h"
#include "win/current_user_override.h"
#include "win/message_wait.h"
#include "win/script_texts.h"
#include "win/thread_timer.h"
#include "win/window_pixels.h"

namespace lumivane {
namespace {

class HostWindow : public Window {
 public:
  explicit HostWindow(int width = 320, int height = 240) {
    WindowArgs args;
    args.caption = "Saver test host";
    args.style = WS_POPUP;
    args.exStyle = WS_EX_NOACTIVATE;
    args.left = 100;
    args.top = 100;
    args.width = width;
    args.height = height;
    Create(args);
    ShowWindow(Handle(), SW_SHOWNOACTIVATE);
  }
};

class SaverFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PutText(registry(), store::kGeneralKey, "Root", FixtureRoot());
    PutText(registry(), store::kGeneralKey, "CurrentImageSet", "Colours");
    PutNumber(registry(), store::kGeneralKey, "ImageSpeed", 61);
    PutNumber(registry(), store::kGeneralKey, "PanSpeed", 20);
    PutEntries(registry(), store::ImageSetKey("Colours"),
               {"Red*Painted=red1", "Off=blue0", "Blue=blue1", "", "Gone=missing1"});
  }
  static RegistryBackend& registry() { return CurrentUserRegistry(); }
  std::unique_ptr<TSaverForm> MakeSaver() { return MakeSaverIn(host_); }
  std::unique_ptr<TSaverForm> MakeSaverIn(HostWindow& host) {
    SetNextScrPlacement({ScrPlacement::Hosted, host.Handle()});
    auto saver = std::make_unique<TSaverForm>(registry(), [] { return std::make_unique<TExtras>(CurrentUserRegistry()); });
    saver->ImageTimer.SetEnabled(false);  // the test takes the steps itself
    ShowWindow(saver->Handle(), SW_SHOW);
    PumpFor(50);
    return saver;
  }
  // The centre of the saver window, as the screen shows it.
  COLORREF Centre(TSaverForm&) { return ScreenAt(160, 120); }
  // A point of the host's client area, as the screen shows it.
  static COLORREF ScreenAt(int x, int y) {
    PumpFor(60);  // Wine puts what was drawn on the screen when the thread next waits
    HDC screen = GetDC(nullptr);
    const COLORREF c = GetPixel(screen, 100 + x, 100 + y);
    ReleaseDC(nullptr, screen);
    return c;
  }
  // One enabled entry.
  static void OnlyEntry(const std::string& entry) { PutEntries(registry(), store::ImageSetKey("Colours"), {entry}); }

  CurrentUserOverride override_;
  HostWindow host_;
};

TEST_F(SaverFormTest, ShowsTheEnabledEntriesInOrderAndWrapsAround) {
  auto saver = MakeSaver();
  EXPECT_EQ(saver->EntryIndex(), -1);
  struct Step {
    int index;
    const char* title;
    const char* credits;
    COLORREF centre;
  } const steps[] = {
      {0, "Red", "Painted", RGB(255, 0, 0)}, {1, "Blue", "", RGB(0, 0, 255)},
      {2, "Gone", "", RGB(0, 0, 0)},  // a missing file leaves the window black
      {0, "Red", "Painted", RGB(255, 0, 0)},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.title);
    saver->ImageTimerTimer();
    EXPECT_EQ(saver->EntryIndex(), step.index);
    EXPECT_EQ(saver->Title(), step.title);
    EXPECT_EQ(saver->Credits(), step.credits);
    const COLORREF c = Centre(*saver);
    EXPECT_NEAR(GetRValue(c), GetRValue(step.centre), 8);
    EXPECT_NEAR(GetGValue(c), GetGValue(step.centre), 8);
    EXPECT_NEAR(GetBValue(c), GetBValue(step.centre), 8);
  }
  // Every tick sets the time between images: 61 is two minutes.
  EXPECT_EQ(saver->ImageTimer.Interval(), 120000u);
}

TEST_F(SaverFormTest, EmptyListKeepsTheWindowBlack) {
  PutText(registry(), store::kGeneralKey, "CurrentImageSet", "Nowhere");
  auto saver = MakeSaver();
  RECT all{0, 0, 320, 240};
  saver->Canvas().BrushColor = RGB(200, 200, 200);
  saver->Canvas().FillRect(all);
  saver->Canvas().BrushColor = RGB(0, 0, 0);
  saver->ImageTimerTimer();
  EXPECT_EQ(Centre(*saver), RGB(0, 0, 0));
  EXPECT_EQ(saver->EntryIndex(), -1);
  EXPECT_EQ(saver->ImageTimer.Interval(), 120000u);
}

TEST_F(SaverFormTest, FirstTickComesAtOnceAndImageSpeedZeroStopsTheTimer) {
  PutNumber(registry(), store::kGeneralKey, "ImageSpeed", 0);
  SetNextScrPlacement({ScrPlacement::Hosted, host_.Handle()});
  TSaverForm saver(registry(), [] { return std::make_unique<TExtras>(CurrentUserRegistry()); });
  ShowWindow(saver.Handle(), SW_SHOW);
  EXPECT_TRUE(PumpUntil([&] { return saver.EntryIndex() == 0; }, 2000));
  EXPECT_FALSE(saver.ImageTimer.Running());
  PumpFor(100);
  EXPECT_EQ(saver.EntryIndex(), 0);
}

TEST_F(SaverFormTest, AChangeOfTheSaverSettingsTakesTheEditedValuesButNotTheSet) {
  auto saver = MakeSaver();
  saver->ImageTimer.SetEnabled(true);
  saver->ImageTimerTimer();
  TScrSettings dialog(registry(), [] { return std::make_unique<TExtras>(CurrentUserRegistry()); });
  TExtras& edited = *dialog.Extras<TExtras>();
  edited.Values.Slideshow.ImageSpeed = 5;
  edited.Values.Slideshow.PanSpeed = 99;
  edited.Values.Slideshow.StretchScr = true;
  edited.Values.Slideshow.ShowCaptions = true;
  edited.Values.Root = "elsewhere\\";
  edited.EnabledEntries.clear();
  saver->ScrSettings.NotifyChange(&dialog, sccSaverSettings, nullptr);
  EXPECT_EQ(saver->ImageTimer.Interval(), 5000u);
  const TExtras& own = *saver->ScrSettings.Extras<TExtras>();
  EXPECT_EQ(own.Values.Slideshow.ImageSpeed, 5);
  EXPECT_EQ(own.Values.Slideshow.PanSpeed, 99);
  EXPECT_TRUE(own.Values.Slideshow.StretchScr);
  EXPECT_TRUE(own.Values.Slideshow.ShowCaptions);
  EXPECT_EQ(own.Values.Root, FixtureRoot());
  EXPECT_EQ(own.EnabledEntries.size(), 3u);
  // Other codes change nothing.
  edited.Values.Slideshow.ImageSpeed = 7;
  saver->ScrSettings.NotifyChange(&dialog, sccGeneralOptions, nullptr);
  EXPECT_EQ(saver->ImageTimer.Interval(), 5000u);
}

TEST_F(SaverFormTest, ScalesAreTheScreenOverTheWindow) {
  auto saver = MakeSaver();
  EXPECT_DOUBLE_EQ(saver->ScaleX(), GetSystemMetrics(SM_CXSCREEN) / 320.0);
  EXPECT_DOUBLE_EQ(saver->ScaleY(), GetSystemMetrics(SM_CYSCREEN) / 240.0);
}

// A 2048 x 512 panorama stretched into a 400 x 100 window fills it exactly: it pans without a
// step, through its two still phases (7.5 seconds).
constexpr const char* kPanorama = "Pano=pano_wide_1";

TEST_F(SaverFormTest, APanGoesOnWhileOnlyAParentIsHidden) {
  PutNumber(registry(), store::kGeneralKey, "StretchScr", 1);
  OnlyEntry(kPanorama);
  struct Case {
    const char* what;
    bool hideTheSaverItself;
    bool finished;
  } const cases[] = {
      {"the host hidden, as a dialog's page that is not on top", false, true},
      {"the saver window itself hidden", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HostWindow host(400, 100);
    auto saver = MakeSaverIn(host);
    const HWND hidden = c.hideTheSaverItself ? saver->Handle() : host.Handle();
    bool done = false;
    ThreadTimer hide(300, [&] {
      if (!done) ShowWindow(hidden, SW_HIDE);
      done = true;
    });
    saver->ImageTimerTimer();  // the pan runs inside the tick
    EXPECT_TRUE(done);
    EXPECT_TRUE(saver->PanMarked());
    EXPECT_EQ(saver->LastPanFinished(), c.finished);
    EXPECT_TRUE(saver->ImageTimer.Enabled());
  }
}

TEST_F(SaverFormTest, TheSlideshowGoesOnOneIntervalAfterAPan) {
  PutNumber(registry(), store::kGeneralKey, "StretchScr", 1);
  PutNumber(registry(), store::kGeneralKey, "ImageSpeed", 1);
  PutEntries(registry(), store::ImageSetKey("Colours"), {kPanorama, "Red=red1"});
  HostWindow host(400, 100);
  auto saver = MakeSaverIn(host);
  struct Tick {
    DWORD start;
    DWORD end;
    int index;
  };
  std::vector<Tick> ticks;
  int tickCount = 0;
  bool inTick = false;
  int samplesInTick = 0;
  bool timerOnInTick = false;
  // Armed when the first tick ends: the next one should come after the first marker and before
  // the second.
  std::unique_ptr<TimeMarker> notSooner;
  std::unique_ptr<TimeMarker> notAnIntervalLater;
  saver->ImageTimer.OnTimer = [&] {
    const DWORD start = GetTickCount();
    inTick = true;
    saver->ImageTimerTimer();
    inTick = false;
    ticks.push_back({start, GetTickCount(), saver->EntryIndex()});
    if (++tickCount == 1) {
      notSooner = std::make_unique<TimeMarker>(750, tickCount);
      notAnIntervalLater = std::make_unique<TimeMarker>(1500, tickCount);
    }
  };
  ThreadTimer sample(100, [&] {
    if (!inTick) return;
    ++samplesInTick;
    timerOnInTick = timerOnInTick || saver->ImageTimer.Enabled();
  });
  saver->ImageTimer.SetEnabled(true);  // still at its first interval: the first tick comes at once
  ASSERT_TRUE(PumpUntil([&] { return ticks.size() >= 2 && notAnIntervalLater->Came(); }, 60000));
  EXPECT_EQ(ticks[0].index, 0);
  EXPECT_EQ(ticks[1].index, 1);
  EXPECT_TRUE(saver->LastPanFinished());
  // The pan ran inside the first tick, with the timer off all along.
  EXPECT_GE(ticks[0].end - ticks[0].start, 7500u);
  EXPECT_GT(samplesInTick, 50);
  EXPECT_FALSE(timerOnInTick);
  // The next picture came one full interval (1000 ms) after the closing still phase, not sooner,
  // and not an interval later.
  EXPECT_EQ(notSooner->EventsBefore(), 1);
  EXPECT_EQ(notAnIntervalLater->EventsBefore(), 2);
}

TEST_F(SaverFormTest, APanWhoseDecodingFailsStillRestartsTheTimer) {
  ScratchFolder scratch;
  WriteUndecodableJpeg(scratch.File("broken_.jpg"), 2000, 500);
  PutText(registry(), store::kGeneralKey, "Root", scratch.Path() + "\\");
  PutNumber(registry(), store::kGeneralKey, "StretchScr", 1);
  OnlyEntry("Broken=broken_1");
  auto saver = MakeSaver();
  saver->ImageTimerTimer();
  EXPECT_TRUE(saver->PanMarked());  // its header was read, and the layout chose a pan
  EXPECT_FALSE(saver->LastPanFinished());
  EXPECT_TRUE(saver->ImageTimer.Enabled());
  EXPECT_EQ(Centre(*saver), RGB(0, 0, 0));
}

// The screen's pixels of part of the host's client area.
class ScreenPart {
 public:
  ScreenPart(int left, int top, int width, int height) {
    PumpFor(60);
    bitmap_.SetSize(width, height, 24);
    HDC screen = GetDC(nullptr);
    BitBlt(bitmap_.DC(), 0, 0, width, height, screen, 100 + left, 100 + top, SRCCOPY);
    ReleaseDC(nullptr, screen);
  }
  bool Has(bool (*is)(int r, int g, int b)) {
    for (int y = 0; y < bitmap_.Height(); ++y) {
      const std::uint8_t* row = bitmap_.ScanLine(y);
      for (int x = 0; x < bitmap_.Width(); ++x) {
        if (is(row[3 * x + 2], row[3 * x + 1], row[3 * x])) return true;
      }
    }
    return false;
  }

 private:
  TBitmap bitmap_;
};

bool White(int r, int g, int b) { return r > 180 && g > 180 && b > 180; }

TEST_F(SaverFormTest, CaptionsOnlyInFullScreen) {
  PutNumber(registry(), store::kGeneralKey, "StretchScr", 1);
  OnlyEntry("A Long Red Title*Painted by a test=red1");
  struct Case {
    TScrMode mode;
    bool showCaptions;
    bool drawn;
  } const cases[] = {{smSFull, true, true},     {smSFull, false, false},   {smSPMain, true, false},
                     {smSPMain, false, false},  {smCRegular, true, false}, {smCRegular, false, false}};
  const TScrMode before = ScrMode();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", captions " << c.showCaptions);
    SetScrMode(c.mode);
    PutNumber(registry(), store::kGeneralKey, "ShowCaptions", c.showCaptions ? 1 : 0);
    auto saver = MakeSaver();
    saver->ImageTimerTimer();
    // And again when the window repaints.
    RedrawWindow(saver->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const COLORREF picture = Centre(*saver);
    EXPECT_GT(GetRValue(picture), 200);
    EXPECT_LT(GetGValue(picture), 60);
    // The caption band: from row 225 of 240 (94%) down.
    EXPECT_EQ(ScreenPart(0, 224, 320, 16).Has(White), c.drawn);
  }
  SetScrMode(before);
}

// The captions in the users' own languages: the saver's canvas draws each text as DrawTextW draws
// it in the caption font, and measures it so (the captions are centred by that width).
TEST_F(SaverFormTest, CaptionsDrawTheUsersScriptsAsUtf16Text) {
  auto saver = MakeSaver();
  HostWindow drawn;  // the same text drawn by the test, in a window of its own
  SetWindowPos(drawn.Handle(), nullptr, 500, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  PumpFor(50);
  const RECT band{0, 0, 320, 48};
  TCanvas& canvas = saver->Canvas();
  canvas.Font.Name = saver->CaptionFont();
  canvas.Font.Color = RGB(255, 255, 255);
  canvas.Font.Bold = true;
  canvas.Font.Size = 16;
  HDC dc = GetDC(drawn.Handle());
  LOGFONTW lf{};
  lf.lfHeight = -MulDiv(16, GetDeviceCaps(dc, LOGPIXELSY), 72);
  lf.lfWeight = FW_BOLD;
  lf.lfCharSet = DEFAULT_CHARSET;
  lstrcpynW(lf.lfFaceName, WideFromUtf8(saver->CaptionFont()).c_str(), LF_FACESIZE);
  HFONT font = CreateFontIndirectW(&lf);
  HGDIOBJ before = SelectObject(dc, font);
  SetTextColor(dc, RGB(255, 255, 255));
  SetBkColor(dc, RGB(0, 0, 0));
  SetBkMode(dc, OPAQUE);
  for (const ScriptText& s : kScriptTexts) {
    SCOPED_TRACE(s.what);
    canvas.BrushColor = RGB(0, 0, 0);
    canvas.FillRect(band);
    canvas.TextOut(4, 4, CaptionText(s.utf8));
    FillRect(dc, &band, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    const std::wstring text = L" " + std::wstring(s.utf16) + L" ";
    RECT at{4, 4, band.right, band.bottom};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &at, DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    GdiFlush();
    const std::vector<std::uint32_t> expected = WindowPixels(drawn.Handle(), band);
    ASSERT_FALSE(expected.empty());
    EXPECT_NE(std::count(expected.begin(), expected.end(), expected.front()), static_cast<long>(expected.size()))
        << "the reference drew nothing";
    EXPECT_TRUE(WindowPixels(saver->Handle(), band) == expected);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    EXPECT_EQ(canvas.TextWidth(CaptionText(s.utf8)), size.cx);
  }
  SelectObject(dc, before);
  DeleteObject(font);
  ReleaseDC(drawn.Handle(), dc);
}

TEST_F(SaverFormTest, TheNextPictureIsPreparedAndShownTheSame) {
  auto saver = MakeSaver();
  saver->ImageTimerTimer();  // red, and the next one (blue) prepared meanwhile
  EXPECT_TRUE(saver->NextPrepared());
  saver->ImageTimerTimer();
  EXPECT_EQ(saver->EntryIndex(), 1);
  const COLORREF c = Centre(*saver);
  EXPECT_LT(GetRValue(c), 20);
  EXPECT_GT(GetBValue(c), 230);
  // A settings change throws the prepared picture away and prepares it anew, for the new settings.
  TScrSettings dialog(registry(), [] { return std::make_unique<TExtras>(CurrentUserRegistry()); });
  dialog.Extras<TExtras>()->Values.Slideshow.StretchScr = true;
  dialog.Extras<TExtras>()->Values.Slideshow.ImageSpeed = 61;
  saver->ScrSettings.NotifyChange(&dialog, sccSaverSettings, nullptr);
  EXPECT_TRUE(saver->NextPrepared());
  // A new size throws it away.
  SetWindowPos(saver->Handle(), nullptr, 0, 0, 200, 150, SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_FALSE(saver->NextPrepared());
  // So does a new screen size.
  saver->ScrSettings.NotifyChange(&dialog, sccSaverSettings, nullptr);
  EXPECT_TRUE(saver->NextPrepared());
  SendMessageA(saver->Handle(), WM_DISPLAYCHANGE, 24, MAKELPARAM(1024, 768));
  EXPECT_FALSE(saver->NextPrepared());
  // With no further tick to come, nothing is prepared.
  dialog.Extras<TExtras>()->Values.Slideshow.ImageSpeed = 0;
  saver->ScrSettings.NotifyChange(&dialog, sccSaverSettings, nullptr);
  EXPECT_FALSE(saver->NextPrepared());
}

// A preview host may close the saver window itself: the slideshow stops there, and the run ends.
TEST_F(SaverFormTest, AClosedPreviewStopsItsSlideshow) {
  auto saver = MakeSaver();
  bool ended = false;
  saver->OnEnded = [&] { ended = true; };
  saver->ImageTimer.SetEnabled(true);
  saver->ImageTimerTimer();
  EXPECT_TRUE(saver->ImageTimer.Running());
  SendMessageA(saver->Handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(saver->Handle(), nullptr);
  EXPECT_TRUE(ended);
  EXPECT_FALSE(saver->ImageTimer.Running());
  EXPECT_FALSE(saver->NextPrepared());
}

}  // namespace
}  // namespace lumivane
