// The built programs under Wine, driven by real input through the X server (xdotool) with Wine
// drawing the window frames ("Managed" = "N"): drags, double-clicks and keys as a user makes
// them, with a second Lumivane process on the screen. Judged by what Windows reports of the
// programs' windows and controls.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/store_fixture.h"
#include "core/test_files.h"
#include "store/registry_win32.h"
#include "store/store_layout.h"
#include "win/real_input.h"
#include "win/run_program.h"

namespace lumivane {
namespace {

const std::string kCfg = std::string("\"") + LUMIVANE_CFG + "\"";
const std::string kScr = std::string("\"") + LUMIVANE_SCR + "\"";

std::vector<std::string> ListItems(HWND list) {
  std::vector<std::string> items;
  const int n = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) {
    char text[256] = {};
    SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    items.push_back(text);
  }
  return items;
}

int Selected(HWND list) { return static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0)); }

HWND FocusOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
  return info.hwndFocus;
}

void MoveTo(HWND window, int left, int top) {
  SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

class RealInput : public ::testing::Test {
 protected:
  void SetUp() override {
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Morvanta");
    RegistryBackend& registry = CurrentUserRegistry();
    PutText(registry, store::kGeneralKey, "Root", FixtureRoot());
    PutText(registry, store::kGeneralKey, "CurrentImageSet", "Colours");
    PutNumber(registry, store::kGeneralKey, "Virgin", 0);
    PutEntries(registry, store::kImageSetsKey, {"Colours=blue", "All Image Sets="});
    PutEntries(registry, store::ImageSetKey("Colours"), {"Red=red1", "Blue=blue1", "Green=green_wide1", "Tall=green_tall1"});
    PutEntries(registry, store::ImageSetKey("All Image Sets"), {"Red=red1"});
  }
  void TearDown() override { RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Morvanta"); }

  // The configuration program's main window, moved to the screen's top-left corner, and its list.
  HWND StartConfiguration(ChildProcess& cfg, HWND& list) {
    HWND main = nullptr;
    EXPECT_TRUE(WaitUntil([&] { return (main = VisibleWindowOf(cfg.Id(), "TMain")) != nullptr; }));
    if (main == nullptr) return nullptr;
    MoveTo(main, 0, 0);
    list = ChildOf(main, "ListBox");
    EXPECT_TRUE(WaitUntil([&] { return SendMessageA(list, LB_GETCOUNT, 0, 0) == 4; }));
    // A new window comes to the front and takes the keyboard.
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == main; }));
    EXPECT_TRUE(WaitForKeyboard("Lumivane Configuration"));
    return main;
  }
};

// A picture dragged across the saver's own dialog (another process's window of our class library)
// and back, then Escape: the program lives on, and the drag ends with nothing moved.
TEST_F(RealInput, ADragOverAnotherLumivaneWindowThenEscapeMovesNothing) {
  // The saver's dialog first: started later, it would take the configuration program's window
  // (then in front) for its owner and disable it while it runs.
  ChildProcess saver(kScr + " /c");
  HWND dialog = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (dialog = VisibleWindowOf(saver.Id(), "TScrDialog")) != nullptr; }));
  MoveTo(dialog, 640, 100);
  ChildProcess cfg(kCfg);
  HWND list = nullptr;
  const HWND main = StartConfiguration(cfg, list);
  ASSERT_NE(main, nullptr);
  const std::vector<std::string> before = ListItems(list);
  const POINT from = ListItemCentre(list, 0);
  const POINT start{from.x, from.y + 8};
  const POINT back = ListItemCentre(list, 2);
  ASSERT_TRUE(Xdotool("mousemove " + At(from) + " mousedown 1 sleep 0.3 mousemove " + At(start) + " sleep 0.3" +
                      " mousemove " + At(CentreOf(dialog)) + " sleep 0.5 mousemove " + At(back) +
                      " sleep 0.5 key Escape sleep 0.3 mouseup 1"));
  // A plain click afterwards: once it has selected its item, everything before it was handled.
  const POINT sync = ListItemCentre(list, 3);
  ASSERT_TRUE(Xdotool("mousemove " + At(sync) + " click 1"));
  EXPECT_TRUE(WaitUntil([&] { return Selected(list) == 3; }));
  EXPECT_FALSE(cfg.WaitForExit(0));
  EXPECT_EQ(ListItems(list), before);
  // Nothing changed: the window closes without asking to save.
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(cfg.WaitForExit(20000));
  PostMessageA(dialog, WM_CLOSE, 0, 0);
  EXPECT_TRUE(saver.WaitForExit(20000));
}

// A double-click on a picture opens the viewer, which stays until a click of its own. A click
// that closes it, made where the next picture lies, and a double-click there right after: the
// picture is selected and the viewer opens again.
TEST_F(RealInput, TheViewerOpensOnADoubleClickAndClosesOnlyOnAClickOfItsOwn) {
  ChildProcess cfg(kCfg);
  HWND list = nullptr;
  const HWND main = StartConfiguration(cfg, list);
  ASSERT_NE(main, nullptr);
  const auto viewer = [&] { return VisibleWindowOf(cfg.Id(), "TFullScreenPic"); };
  ASSERT_TRUE(Xdotool("mousemove " + At(ListItemCentre(list, 1)) + " click --repeat 2 --delay 100 1"));
  EXPECT_TRUE(WaitUntil([&] { return Selected(list) == 1 && viewer() != nullptr; }));
  // The release of the double-click's second click is no click on the viewer.
  EXPECT_FALSE(WaitUntil([&] { return viewer() == nullptr; }, 1500));
  char title[64] = {};
  GetWindowTextA(viewer(), title, sizeof title);
  EXPECT_STREQ(title, "Lumivane");
  ASSERT_TRUE(Xdotool("mousemove " + At(ListItemCentre(list, 3)) + " click 1 sleep 0.3 click --repeat 2 --delay 100 1"));
  EXPECT_TRUE(WaitUntil([&] { return Selected(list) == 3 && viewer() != nullptr; }));
  ASSERT_TRUE(Xdotool("click 1"));
  EXPECT_TRUE(WaitUntil([&] { return viewer() == nullptr; }));
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_TRUE(cfg.WaitForExit(20000));
}

// The saver's dialog takes the keyboard when it opens; Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn and
// Ctrl+PgUp switch its pages, Tab reaches the tab strip, and Escape ends it.
TEST_F(RealInput, TheSaversDialogSwitchesPagesByKeyAndTabReachesTheTabStrip) {
  ChildProcess saver(kScr + " /c");
  HWND dialog = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (dialog = VisibleWindowOf(saver.Id(), "TScrDialog")) != nullptr; }));
  const HWND tabs = ChildOf(dialog, WC_TABCONTROLA);
  ASSERT_NE(tabs, nullptr);
  const auto page = [&] { return static_cast<int>(SendMessageA(tabs, TCM_GETCURSEL, 0, 0)); };
  ASSERT_EQ(page(), 1);  // "Options"
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == dialog; }));
  // Wine hands the X keyboard focus to a new window a moment after Windows makes it the
  // foreground window.
  ASSERT_TRUE(WaitForKeyboard("Configuration"));
  struct Step {
    const char* keys;
    int page;
  } const steps[] = {{"ctrl+Tab", 0}, {"ctrl+Tab", 1}, {"ctrl+shift+Tab", 0}, {"ctrl+Next", 1}, {"ctrl+Prior", 0},
                     {"ctrl+Prior", 1}};
  for (const Step& step : steps) {
    ASSERT_TRUE(Xdotool(std::string("key ") + step.keys));
    EXPECT_TRUE(WaitUntil([&] { return page() == step.page; })) << step.keys;
  }
  // The page on show is the one of the tab.
  std::vector<HWND> pages;
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    char cls[64] = {};
    GetClassNameA(child, cls, sizeof cls);
    if (lstrcmpA(cls, "LumivanePanel") == 0) pages.push_back(child);
  }
  int shown = 0;
  for (HWND p : pages) shown += IsWindowVisible(p) ? 1 : 0;
  EXPECT_EQ(shown, 1);
  // Tab goes round the controls and comes to the tab strip.
  bool reached = false;
  for (int press = 0; press < 20 && !reached; ++press) {
    const HWND was = FocusOf(dialog);
    ASSERT_TRUE(Xdotool("key Tab"));
    WaitUntil([&] { return FocusOf(dialog) != was; }, 5000);
    reached = FocusOf(dialog) == tabs;
  }
  EXPECT_TRUE(reached);
  // On the tab strip, the arrow keys pick the pages too.
  ASSERT_TRUE(Xdotool("key Left"));
  EXPECT_TRUE(WaitUntil([&] { return page() == 0; }));
  ASSERT_TRUE(Xdotool("key Escape"));
  EXPECT_TRUE(saver.WaitForExit(20000));
}

}  // namespace
}  // namespace lumivane
