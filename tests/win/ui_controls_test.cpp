// The class library's own behaviour under Wine: timers, painting, modal forms, and the fitted
// drawing that the preview and the full-screen viewer share.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "cfg/draw_fitted.h"
#include "core/test_files.h"
#include "ui/application.h"
#include "ui/controls/image.h"
#include "ui/form.h"
#include "ui/timer.h"
#include "win/dialog_answer.h"
#include "win/message_wait.h"
#include "win/run_program.h"

namespace lumivane {
namespace {

TEST(Timer, ANewTimerStartsAtItsDefaults) {
  for (int way = 0; way < 2; ++way) {
    TTimer timer;
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    if (way == 0) timer.SetInterval(1000);  // the interval it has
    if (way == 1) timer.SetEnabled(true);   // the state it has
    EXPECT_TRUE(timer.Running());
    EXPECT_TRUE(PumpUntil([&] { return ticks > 0; }, 2500));
  }
}

class Host : public TForm {
 public:
  explicit Host(HWND owner = nullptr, int width = 400, int height = 300) {
    WindowArgs args;
    args.caption = "Host";
    args.className = "TestHost";
    args.style = WS_POPUP;
    args.parent = owner;
    args.left = 10;
    args.top = 10;
    args.width = width;
    args.height = height;
    CreateForm(args);
  }
};

TEST(Form, APaintThatFailsStillEndsThePaint) {
  Application.Initialize();
  Application.Title = "Paint test";
  Host host;
  int paints = 0;
  host.OnPaint = [&] {
    ++paints;
    throw std::runtime_error("cannot draw");
  };
  DialogAnswer box("Paint test", IDOK);  // the standard error box
  ShowWindow(host.Handle(), SW_SHOWNOACTIVATE);
  UpdateWindow(host.Handle());
  PumpFor(300);
  EXPECT_TRUE(box.Answered());
  EXPECT_EQ(paints, 1);  // validated: no second paint, no second error box
  EXPECT_FALSE(GetUpdateRect(host.Handle(), nullptr, FALSE));
}

TEST(Form, AModalFormGivesItsOwnerBackBeforeItGoes) {
  Host owner;
  ShowWindow(owner.Handle(), SW_SHOW);
  Host dialog(owner.Handle(), 200, 100);
  bool ownerDisabledMeanwhile = false;
  TTimer close;
  close.OnTimer = [&] {
    ownerDisabledMeanwhile = !IsWindowEnabled(owner.Handle());
    dialog.ModalResult = mrOk;
  };
  close.SetInterval(100);
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  close.SetEnabled(false);
  EXPECT_TRUE(ownerDisabledMeanwhile);
  EXPECT_TRUE(IsWindowEnabled(owner.Handle()));
  EXPECT_FALSE(IsWindowVisible(dialog.Handle()));
  EXPECT_EQ(GetActiveWindow(), owner.Handle());
}

TEST(Form, AModalFormLivesOnWhileItsWindowIsHidden) {
  // Windows hides the owned windows of a minimised owner and shows them again on its return: the
  // dialog still runs, and ends with what the user then chooses.
  Host owner;
  ShowWindow(owner.Handle(), SW_SHOW);
  Host dialog(owner.Handle(), 200, 100);
  int ticks = 0;
  TTimer steps;
  steps.OnTimer = [&] {
    ++ticks;
    if (ticks == 1) ShowWindow(dialog.Handle(), SW_HIDE);
    if (ticks == 2) ShowWindow(dialog.Handle(), SW_SHOWNA);
    if (ticks == 3) dialog.ModalResult = mrOk;
  };
  steps.SetInterval(100);
  EXPECT_EQ(dialog.ShowModal(), mrOk);
  steps.SetEnabled(false);
  EXPECT_EQ(ticks, 3);
}

TEST(Window, AWindowOfAnotherProcessIsNeverTakenForOneOfOurs) {
  // Another process's window carrying the property that names our objects, with an address of
  // that process: a saver's dialog, as the configuration program's list may pass over it.
  ChildProcess saver(std::string("\"") + LUMIVANE_SCR + "\" /c");
  ASSERT_TRUE(saver.Started());
  HWND other = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (other = static_cast<HWND>(saver.VisibleWindow())) != nullptr; }, 30000));
  ASSERT_NE(GetPropA(other, "Lumivane.Window"), nullptr);
  EXPECT_EQ(Window::FromHandle(other), nullptr);
  // Our own windows still answer.
  Host mine;
  EXPECT_EQ(Window::FromHandle(mine.Handle()), &mine);
}

// A click is a press and a release on the same control.
TEST(Image, AClickIsAPressAndAReleaseOnTheControl) {
  Host host;
  ShowWindow(host.Handle(), SW_SHOWNOACTIVATE);
  TImage image;
  ASSERT_TRUE(image.Create(host.Handle(), 0, 0, 100, 100));
  int clicks = 0;
  image.OnClick = [&] { ++clicks; };
  const HWND h = image.Handle();
  struct Case {
    const char* what;
    std::vector<std::pair<UINT, LPARAM>> input;
    int clicks;
  };
  const Case cases[] = {
      {"press and release inside", {{WM_LBUTTONDOWN, MAKELPARAM(10, 10)}, {WM_LBUTTONUP, MAKELPARAM(12, 12)}}, 1},
      {"a release whose press went elsewhere", {{WM_LBUTTONUP, MAKELPARAM(10, 10)}}, 0},
      {"released outside", {{WM_LBUTTONDOWN, MAKELPARAM(10, 10)}, {WM_LBUTTONUP, MAKELPARAM(500, 10)}}, 0},
      {"the release after a double-click", {{WM_LBUTTONDBLCLK, MAKELPARAM(10, 10)}, {WM_LBUTTONUP, MAKELPARAM(10, 10)}}, 0},
  };
  for (const Case& c : cases) {
    clicks = 0;
    for (const auto& [message, at] : c.input) {
      SendMessageA(h, message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, at);
    }
    EXPECT_EQ(clicks, c.clicks) << c.what;
    EXPECT_NE(GetCapture(), h) << c.what;
  }
}

// The fitting rule by the pixels it draws: green pictures, some with a red band at the top
// where the rule cuts rows off.
TEST(DrawFitted, PlacesEachShapeOfPictureByItsOrientation) {
  struct Case {
    const char* file;
    int viewWidth, viewHeight;
    POINT green, black, red;  // a point of each colour, or {-1, -1} for none
  };
  const Case cases[] = {
      {"fit_1024x768.jpg", 400, 300, {0, 0}, {-1, -1}, {-1, -1}},        // fills the view exactly
      {"fit_768x1024.jpg", 400, 300, {89, 150}, {85, 150}, {-1, -1}},    // 225 x 300 at x = 87
      {"fit_1000x800.jpg", 400, 300, {200, 299}, {-1, -1}, {200, 2}},    // 400 x 320 at y = -10
      {"fit_1000x800_turned.jpg", 400, 300, {200, 299}, {-1, -1}, {200, 2}},  // the same, upright
      {"fit_640x640.jpg", 400, 300, {200, 20}, {-1, -1}, {200, 5}},      // 400 x 400 at y = -50
      {"fit_512x384.jpg", 1024, 768, {1023, 767}, {-1, -1}, {-1, -1}},   // a screen, filled
      {"fit_768x1024.jpg", 1024, 768, {226, 400}, {222, 400}, {-1, -1}}, // 576 x 768 at x = 224
      {"fit_512x512.jpg", 1024, 768, {500, 40}, {-1, -1}, {500, 25}},    // 1024 x 1024 at y = -128
  };
  Host host(nullptr, 1024, 768);
  for (const Case& c : cases) {
    TImage view;
    view.Create(host.Handle(), 0, 0, c.viewWidth, c.viewHeight);
    ASSERT_TRUE(DrawFitted(view, Fixture(c.file))) << c.file;
    const TBitmap* drawn = view.Picture();
    ASSERT_NE(drawn, nullptr);
    ASSERT_EQ(drawn->Width(), c.viewWidth);
    ASSERT_EQ(drawn->Height(), c.viewHeight);
    auto colour = [&](POINT p) { return GetPixel(drawn->DC(), p.x, p.y); };
    auto similar = [](COLORREF a, COLORREF b) {
      return std::abs(GetRValue(a) - GetRValue(b)) < 40 && std::abs(GetGValue(a) - GetGValue(b)) < 40 &&
             std::abs(GetBValue(a) - GetBValue(b)) < 40;
    };
    EXPECT_TRUE(similar(colour(c.green), RGB(0, 255, 0))) << c.file << " " << c.viewWidth;
    if (c.black.x >= 0) {
      EXPECT_TRUE(similar(colour(c.black), RGB(0, 0, 0))) << c.file << " " << c.viewWidth;
    }
    if (c.red.x >= 0) {
      EXPECT_TRUE(similar(colour(c.red), RGB(255, 0, 0))) << c.file << " " << c.viewWidth;
    }
  }
  // A file that cannot be drawn empties the view.
  TImage view;
  view.Create(host.Handle(), 0, 0, 400, 300);
  ASSERT_TRUE(DrawFitted(view, Fixture("fit_1024x768.jpg")));
  EXPECT_FALSE(DrawFitted(view, Fixture("not_a_jpeg.jpg")));
  EXPECT_EQ(view.Picture(), nullptr);
  EXPECT_FALSE(DrawFitted(view, FixtureRoot()));  // a folder: the viewer of a credits picture gets Root alone
}

}  // namespace
}  // namespace lumivane
