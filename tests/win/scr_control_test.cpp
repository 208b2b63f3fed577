// The pack's control component in this process, with the arguments given to it: how a run ends
// when a hook fails, and the black covers of the monitors beside the primary screen.
#include "scrpack/scr_control.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/exceptions.h"
#include "scrpack/scr_mode.h"
#include "scrpack/scr_settings.h"
#include "store/registry_win32.h"
#include "ui/application.h"
#include "win/box_answerer.h"
#include "win/current_user_override.h"
#include "win/message_wait.h"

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

// Each monitor beside the primary screen gets a black window, and input there closes the saver.
// The system's monitors (one, on the virtual display: nothing to cover), and a second monitor to
// the right of the screen, where Xvfb shows nothing but Wine keeps the window all the same.
TEST_F(ScrControlTest, FullScreenCoversEveryOtherMonitor) {
  const ScrRect primary{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  const std::vector<ScrRect> system = SystemMonitors();
  std::vector<ScrRect> two = {primary, {primary.right, 0, primary.right + 800, 600}};
  struct Case {
    const char* what;
    const std::vector<ScrRect>* monitors;
  } const cases[] = {{"the system's monitors", &system}, {"a second monitor", &two}};
  for (const Case& input : cases) {
    SCOPED_TRACE(input.what);
    const std::vector<ScrRect> areas = ScrCoverAreas(*input.monitors, primary);
    Application.Initialize();
    SetCursorPos(primary.right / 2, primary.bottom / 2);
    TScrControl control(CurrentUserRegistry(), "/s");
    control.Monitors = [&] { return *input.monitors; };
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
      EXPECT_EQ(static_cast<COLORREF>(static_cast<TScrCover*>(Window::FromHandle(covers[i]))->Color), RGB(0, 0, 0));
    }
    if (covers.empty()) {
      saver->Close();
    } else {
      // A movement over a cover within the threshold leaves the saver running; a click closes it.
      PostMessageA(covers.front(), WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
      PumpFor(200);
      EXPECT_TRUE(saver->WindowShown());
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

// Against the registry: reading stores the absent options with their kinds, writing stores what
// the settings component holds; "Mute Sound" and "Active Config" are neither read nor written.
TEST_F(ScrControlTest, SettingsReadAndWriteTheGeneralOptions) {
  const std::string key = TScrGeneralOptions::kKey;
  const auto kind = [&](const char* name) {
    HKEY k = nullptr;
    DWORD type = 0;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS) return DWORD{0};
    if (RegQueryValueExA(k, name, nullptr, &type, nullptr, nullptr) != ERROR_SUCCESS) type = 0;
    RegCloseKey(k);
    return type;
  };
  TScrSettings settings(CurrentUserRegistry(), [] { return std::unique_ptr<TScrExtraSettings>(); });
  EXPECT_EQ(kind("Password Delay"), static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(kind("Mouse Threshold"), static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(kind("Mouse Corners"), static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(kind("Mute Sound"), 0u);
  EXPECT_EQ(kind("Active Config"), 0u);
  settings.Options.MouseThreshold = 50;
  settings.Options.PasswordDelay = 600;
  settings.Options.MouseCorners = "YN--";
  settings.WriteRegistry();
  TScrSettings again(CurrentUserRegistry(), [] { return std::unique_ptr<TScrExtraSettings>(); });
  EXPECT_EQ(again.Options, settings.Options);
  EXPECT_EQ(kind("Mute Sound"), 0u);
  EXPECT_EQ(kind("Active Config"), 0u);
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
