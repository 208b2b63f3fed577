// The saver window in this process, on a fresh HKEY_CURRENT_USER, hosted in a test window.
#include "f_saver.h"

#include <gtest/gtest.h>

#include "current_user_override.h"
#include "message_wait.h"
#include "registry_win32.h"
#include "store_fixture.h"
#include "store_layout.h"
#include "test_files.h"

namespace lumivane {
namespace {

class HostWindow : public Window {
 public:
  HostWindow() {
    WindowArgs args;
    args.caption = "Saver test host";
    args.style = WS_POPUP;
    args.exStyle = WS_EX_NOACTIVATE;
    args.left = 100;
    args.top = 100;
    args.width = 320;
    args.height = 240;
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
  std::unique_ptr<TSaverForm> MakeSaver() {
    SetNextScrPlacement({ScrPlacement::Hosted, host_.Handle()});
    auto saver = std::make_unique<TSaverForm>(registry(), [] { return std::make_unique<TExtras>(CurrentUserRegistry()); });
    saver->ImageTimer.SetEnabled(false);  // the test takes the steps itself
    ShowWindow(saver->Handle(), SW_SHOW);
    PumpFor(50);
    return saver;
  }
  // The centre of the saver window, as the screen shows it.
  COLORREF Centre(TSaverForm&) {
    PumpFor(60);  // Wine puts what was drawn on the screen when the thread next waits
    HDC screen = GetDC(nullptr);
    const COLORREF c = GetPixel(screen, 100 + 160, 100 + 120);
    ReleaseDC(nullptr, screen);
    return c;
  }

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

TEST_F(SaverFormTest, ChangeCodeTwoTakesTheEditedValuesButNotTheSet) {
  auto saver = MakeSaver();
  saver->ImageTimer.SetEnabled(true);
  saver->ImageTimerTimer();
  TScrSettings dialog(registry(), [] { return std::make_unique<TExtras>(CurrentUserRegistry()); });
  TExtras& edited = *dialog.Extras<TExtras>();
  edited.ImageSpeed = 5;
  edited.PanSpeed = 99;
  edited.StretchScr = true;
  edited.ShowCaptions = true;
  edited.Root = "elsewhere\\";
  edited.EnabledEntries.clear();
  saver->ScrSettings.NotifyChange(&dialog, 2, nullptr);
  EXPECT_EQ(saver->ImageTimer.Interval(), 5000u);
  const TExtras& own = *saver->ScrSettings.Extras<TExtras>();
  EXPECT_EQ(own.ImageSpeed, 5);
  EXPECT_EQ(own.PanSpeed, 99);
  EXPECT_TRUE(own.StretchScr);
  EXPECT_TRUE(own.ShowCaptions);
  EXPECT_EQ(own.Root, FixtureRoot());
  EXPECT_EQ(own.EnabledEntries.size(), 3u);
  // Other codes change nothing.
  edited.ImageSpeed = 7;
  saver->ScrSettings.NotifyChange(&dialog, 1, nullptr);
  EXPECT_EQ(saver->ImageTimer.Interval(), 5000u);
}

TEST_F(SaverFormTest, ScalesAreTheScreenOverTheWindow) {
  auto saver = MakeSaver();
  EXPECT_DOUBLE_EQ(saver->ScaleX(), GetSystemMetrics(SM_CXSCREEN) / 320.0);
  EXPECT_DOUBLE_EQ(saver->ScaleY(), GetSystemMetrics(SM_CYSCREEN) / 240.0);
}

TEST(SaverTiming, TimeBetweenImages) {
  EXPECT_EQ(TimeBetweenImages(59), 59000u);
  EXPECT_EQ(TimeBetweenImages(60), 60000u);
  EXPECT_EQ(TimeBetweenImages(119), 3600000u);
  EXPECT_EQ(TimeBetweenImages(0), 0u);
  EXPECT_EQ(TimeBetweenImages(-3), 0u);
  EXPECT_EQ(TimeBetweenImages(2147483647), 0x7FFFFFFFu);
}

}  // namespace
}  // namespace lumivane
