// The pack's control component in this process, with the arguments given to it: how a run ends
// when a hook fails, and the black covers of the monitors beside the primary screen.
#include "scr_control.h"

#include <gtest/gtest.h>

#include <vector>

#include "application.h"
#include "box_answerer.h"
#include "current_user_override.h"
#include "exceptions.h"
#include "message_wait.h"
#include "registry_win32.h"
#include "scr_mode.h"

namespace lumivane {
namespace {

class ScrControlTest : public ::testing::Test {
 protected:
  void SetUp() override { Application.Initialize(); }
  void TearDown() override {
    // The run ended with a quit message for this thread: take it, so later tests start afresh.
    MSG msg;
    while (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    Application.Initialize();
  }
  CurrentUserOverride override_;
};

TEST_F(ScrControlTest, AHookThatFailsShowsTheErrorAndEndsTheRun) {
  for (const char* arguments : {"/s", "/c"}) {
    SCOPED_TRACE(arguments);
    Application.Initialize();
    Application.Title = "Lumivane Screensaver";
    TScrControl control(CurrentUserRegistry(), arguments);
    control.DoSaver = []() -> std::unique_ptr<TScrForm> { throw Exception("The saver window cannot be made"); };
    control.DoConfig = []() -> std::unique_ptr<TScrDialog> { throw Exception("The saver window cannot be made"); };
    BoxAnswerer answerer;
    control.Loaded();
    EXPECT_TRUE(PumpUntil([] { return Application.Terminated(); }, 10000));
    EXPECT_TRUE(answerer.Answered());
    EXPECT_EQ(answerer.Title(), "Lumivane Screensaver");
    EXPECT_EQ(answerer.Text(), "The saver window cannot be made.");
  }
}

struct CoverSearch {
  std::vector<HWND> covers;
};

BOOL CALLBACK FindCover(HWND window, LPARAM param) {
  char caption[32] = {};
  GetWindowTextA(window, caption, sizeof caption);
  if (lstrcmpA(caption, "ScrCover") == 0 && IsWindowVisible(window)) {
    reinterpret_cast<CoverSearch*>(param)->covers.push_back(window);
  }
  return TRUE;
}

std::vector<HWND> Covers() {
  CoverSearch search;
  EnumThreadWindows(GetCurrentThreadId(), FindCover, reinterpret_cast<LPARAM>(&search));
  return search.covers;
}

// On a display with one monitor there is nothing to cover; on one with several (Xvfb with
// +xinerama), each other monitor gets a black window, and input there closes the saver.
TEST_F(ScrControlTest, FullScreenCoversEveryOtherMonitor) {
  const ScrRect primary{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  const std::vector<ScrRect> areas = ScrCoverAreas(SystemMonitors(), primary);
  std::printf("%zu monitors, %zu covered\n", SystemMonitors().size(), areas.size());
  struct Input {
    const char* what;
    bool movement;
  } const inputs[] = {{"a click", false}, {"a mouse movement", true}};
  for (const Input& input : inputs) {
    SCOPED_TRACE(input.what);
    Application.Initialize();
    SetCursorPos(primary.right / 2, primary.bottom / 2);
    TScrControl control(CurrentUserRegistry(), "/s");
    TScrForm* saver = nullptr;
    control.DoSaver = [&saver] {
      auto form = std::make_unique<TScrForm>();
      saver = form.get();
      return form;
    };
    control.Loaded();
    ASSERT_TRUE(PumpUntil([&] { return saver != nullptr && saver->WindowShown(); }, 10000));
    const std::vector<HWND> covers = Covers();
    ASSERT_EQ(covers.size(), areas.size());
    for (std::size_t i = 0; i < covers.size(); ++i) {
      RECT r;
      GetWindowRect(covers[i], &r);
      EXPECT_EQ((ScrRect{r.left, r.top, r.right, r.bottom}), areas[i]);
      EXPECT_TRUE(GetWindowLongA(covers[i], GWL_EXSTYLE) & WS_EX_TOPMOST);
      HDC screen = GetDC(nullptr);
      EXPECT_EQ(GetPixel(screen, (r.left + r.right) / 2, (r.top + r.bottom) / 2), RGB(0, 0, 0));
      ReleaseDC(nullptr, screen);
    }
    if (covers.empty()) {
      saver->Close();
    } else if (input.movement) {
      const ScrRect& other = areas.front();
      SetCursorPos((other.left + other.right) / 2, (other.top + other.bottom) / 2);
    } else {
      PostMessageA(covers.front(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    }
    EXPECT_TRUE(PumpUntil([] { return Application.Terminated(); }, 10000));
    EXPECT_FALSE(saver->WindowShown());
    EXPECT_TRUE(Covers().empty());
    MSG msg;
    while (PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
  }
}

TEST(ScrForm, FullScreenLetsTheDisplayPowerOff) {
  struct Case {
    WPARAM command;
    bool swallowed;
  } const cases[] = {{SC_SCREENSAVE, true},  {SC_SCREENSAVE | 3, true}, {SC_MONITORPOWER, false},
                     {SC_MONITORPOWER | 2, false}, {SC_CLOSE, false},    {SC_KEYMENU, false}};
  for (const Case& c : cases) EXPECT_EQ(ScrSwallowsSysCommand(c.command), c.swallowed) << std::hex << c.command;
}

}  // namespace
}  // namespace lumivane
