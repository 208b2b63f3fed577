// The built Lumivane.scr full screen on a display of several monitors (tests/win/on_monitors),
// judged from what Windows reports about the monitors and the saver's windows, and from the screen.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/store_fixture.h"
#include "core/test_files.h"
#include "store/registry_win32.h"
#include "store/store_layout.h"
#include "win/message_wait.h"
#include "win/real_input.h"
#include "win/run_program.h"
#include "win/wait_scale.h"

namespace lumivane {
namespace {

const std::string kSaver = "\"" LUMIVANE_SCR "\"";

struct Monitor {
  RECT rect{};
  bool primary = false;
};

BOOL CALLBACK AddMonitor(HMONITOR handle, HDC, LPRECT, LPARAM list) {
  MONITORINFO info{};
  info.cbSize = sizeof info;
  GetMonitorInfoW(handle, &info);
  reinterpret_cast<std::vector<Monitor>*>(list)->push_back({info.rcMonitor, (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
  return TRUE;
}

std::vector<Monitor> Monitors() {
  std::vector<Monitor> monitors;
  EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}

// xdotool's words for a point of the virtual screen: X's root window starts at its top left.
std::string XAt(int x, int y) {
  return std::to_string(x - GetSystemMetrics(SM_XVIRTUALSCREEN)) + " " + std::to_string(y - GetSystemMetrics(SM_YVIRTUALSCREEN));
}

std::string Text(const RECT& r) {
  return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
         std::to_string(r.bottom) + ")";
}

struct WindowSearch {
  DWORD process;
  RECT area;
  HWND found;
};

BOOL CALLBACK FindWindowOver(HWND w, LPARAM p) {
  auto* s = reinterpret_cast<WindowSearch*>(p);
  DWORD owner = 0;
  GetWindowThreadProcessId(w, &owner);
  RECT r{};
  if (owner == s->process && IsWindowVisible(w) && GetWindowRect(w, &r) && EqualRect(&r, &s->area)) {
    s->found = w;
    return FALSE;
  }
  return TRUE;
}

// The visible top-level window of the process that covers exactly this rectangle, or nullptr.
HWND WindowOver(DWORD process, const RECT& area) {
  WindowSearch search{process, area, nullptr};
  EnumWindows(FindWindowOver, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

COLORREF ScreenPixel(int x, int y) {
  HDC screen = GetDC(nullptr);
  const COLORREF c = GetPixel(screen, x, y);
  ReleaseDC(nullptr, screen);
  return c;
}

// The colour of a fixture picture at a point: 'r', 'g', 'b', white 'w', black 'k', or '?'.
char ColourAt(int x, int y) {
  const COLORREF c = ScreenPixel(x, y);
  const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
  if (r > 200 && g < 60 && b < 60) return 'r';
  if (g > 200 && r < 60 && b < 60) return 'g';
  if (b > 200 && r < 60 && g < 60) return 'b';
  if (r > 200 && g > 200 && b > 200) return 'w';
  if (r < 24 && g < 24 && b < 24) return 'k';
  return '?';
}

bool IsPortrait(const RECT& r) { return r.bottom - r.top > r.right - r.left; }

class SaverOnMonitors : public ::testing::Test {
 protected:
  void SetUp() override {
    monitors_ = Monitors();
    ASSERT_GE(monitors_.size(), 2u) << "run through tests/win/on_monitors";
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Morvanta");
    PutText(CurrentUserRegistry(), store::kGeneralKey, "Root", FixtureRoot());
    PutText(CurrentUserRegistry(), store::kGeneralKey, "CurrentImageSet", "Colours");
    PutNumber(CurrentUserRegistry(), store::kGeneralKey, "ImageSpeed", 59);
    const std::string set = store::ImageSetKey("Colours");
    PutNumber(CurrentUserRegistry(), set, "count", 3);
    PutText(CurrentUserRegistry(), set, "1", "Red=red1");
    PutText(CurrentUserRegistry(), set, "2", "Blue=blue1");
    PutText(CurrentUserRegistry(), set, "3", "Tall=green_tall1");
  }
  void TearDown() override { RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Morvanta"); }

  // Waits until the saver has a window over every monitor; false (with what was missing) if not.
  testing::AssertionResult CoversEveryMonitor(const ChildProcess& saver) {
    std::string missing;
    const bool covered = PumpUntil(
        [&] {
          missing.clear();
          for (const Monitor& m : monitors_) {
            if (WindowOver(saver.Id(), m.rect) == nullptr) missing += " " + Text(m.rect);
          }
          return missing.empty();
        },
        15000);
    if (covered) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "no saver window over" << missing;
  }

  // The colour at the centre of each monitor, in the order of monitors_.
  std::string Centres() const {
    std::string colours;
    for (const Monitor& m : monitors_) colours += ColourAt((m.rect.left + m.rect.right) / 2, (m.rect.top + m.rect.bottom) / 2);
    return colours;
  }
  // Waits until every monitor's centre shows a picture of the set, no two the same, and the
  // portrait monitor the portrait one (green); false with what the monitors showed if not.
  testing::AssertionResult EveryMonitorShowsItsOwnPicture() {
    std::string seen;
    const bool shown = PumpUntil(
        [&] {
          seen = Centres();
          for (std::size_t i = 0; i < seen.size(); ++i) {
            if (seen[i] != 'r' && seen[i] != 'g' && seen[i] != 'b') return false;
            if (seen.find(seen[i]) != i) return false;
            if ((seen[i] == 'g') != IsPortrait(monitors_[i].rect)) return false;
          }
          return true;
        },
        15000);
    if (shown) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the monitors' centres showed \"" << seen << "\"";
  }
  void CloseWithAKey(ChildProcess& saver) {
    for (const Monitor& m : monitors_) {
      if (m.primary) PostMessageW(WindowOver(saver.Id(), m.rect), WM_KEYDOWN, VK_SHIFT, 0);
    }
    EXPECT_TRUE(saver.WaitForExit(10000));
  }

  std::vector<Monitor> monitors_;
};

TEST_F(SaverOnMonitors, WindowsReportsTheMonitorsOfTheLayout) {
  int primaries = 0;
  int portraits = 0;
  for (const Monitor& m : monitors_) {
    primaries += m.primary ? 1 : 0;
    portraits += m.rect.bottom - m.rect.top > m.rect.right - m.rect.left ? 1 : 0;
  }
  EXPECT_EQ(primaries, 1);
  EXPECT_EQ(portraits, 1);
  EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), static_cast<int>(monitors_.size()));
}

// Stretched, two landscape pictures and a portrait one: each monitor its own, the portrait monitor
// the portrait picture, each laid out for its own monitor: the portrait picture (200 x 400)
// fitted to a 768 x 1024 monitor is 512 x 1024, black on either side.
TEST_F(SaverOnMonitors, EveryMonitorShowsItsOwnPictureThePortraitOneThePortraitPicture) {
  PutNumber(CurrentUserRegistry(), store::kGeneralKey, "StretchScr", 1);
  ChildProcess saver(kSaver + " /s");
  ASSERT_TRUE(saver.Started());
  ASSERT_TRUE(CoversEveryMonitor(saver));
  EXPECT_TRUE(EveryMonitorShowsItsOwnPicture());
  for (const Monitor& m : monitors_) {
    if (!IsPortrait(m.rect)) continue;
    const int y = (m.rect.top + m.rect.bottom) / 2;
    EXPECT_EQ(ColourAt(m.rect.left + 130, y), 'g');
    EXPECT_EQ(ColourAt(m.rect.right - 130, y), 'g');
    EXPECT_EQ(ColourAt(m.rect.left + 120, y), 'k');
    EXPECT_EQ(ColourAt(m.rect.right - 120, y), 'k');
  }
  // The monitors change (as the system says when one comes or goes): every monitor still has its
  // window and its picture, and input still ends the run.
  for (const Monitor& m : monitors_) {
    if (m.primary) PostMessageW(WindowOver(saver.Id(), m.rect), WM_DISPLAYCHANGE, 24, MAKELPARAM(1024, 768));
  }
  PumpFor(500);
  ASSERT_TRUE(CoversEveryMonitor(saver));
  EXPECT_TRUE(EveryMonitorShowsItsOwnPicture());
  CloseWithAKey(saver);
}

// With "Show pictures on every monitor" off, the pictures stay on the primary monitor and the
// others are black, as on a saver of one monitor.
TEST_F(SaverOnMonitors, OffTheOtherMonitorsAreBlack) {
  PutNumber(CurrentUserRegistry(), store::kGeneralKey, "StretchScr", 1);
  PutNumber(CurrentUserRegistry(), store::kGeneralKey, "AllMonitors", 0);
  ChildProcess saver(kSaver + " /s");
  ASSERT_TRUE(saver.Started());
  ASSERT_TRUE(CoversEveryMonitor(saver));
  std::string expected;
  for (const Monitor& m : monitors_) expected += m.primary ? 'r' : 'k';
  EXPECT_TRUE(PumpUntil([&] { return Centres() == expected; }, 15000)) << Centres();
  PumpFor(1500);
  EXPECT_EQ(Centres(), expected);
  CloseWithAKey(saver);
}

// The primary monitor's first picture is a panorama, which stays still for seconds before it pans
// and pans for seconds more; the others change at their interval of two seconds meanwhile.
TEST_F(SaverOnMonitors, APanoramaPansOnOneMonitorWhileTheOthersChange) {
  const std::string set = store::ImageSetKey("Colours");
  PutNumber(CurrentUserRegistry(), set, "count", 4);
  PutText(CurrentUserRegistry(), set, "1", "Pano=pano_wide_1");  // red on the left, blue on the right
  PutText(CurrentUserRegistry(), set, "2", "Tall=green_tall1");
  PutText(CurrentUserRegistry(), set, "3", "Red=red1");
  PutText(CurrentUserRegistry(), set, "4", "Blue=blue1");
  PutNumber(CurrentUserRegistry(), store::kGeneralKey, "StretchScr", 1);
  PutNumber(CurrentUserRegistry(), store::kGeneralKey, "ImageSpeed", 2);
  PutNumber(CurrentUserRegistry(), store::kGeneralKey, "PanSpeed", 100);
  ChildProcess saver(kSaver + " /s");
  ASSERT_TRUE(saver.Started());
  ASSERT_TRUE(CoversEveryMonitor(saver));
  std::size_t primary = 0;
  std::size_t portrait = 0;
  for (std::size_t i = 0; i < monitors_.size(); ++i) {
    if (monitors_[i].primary) primary = i;
    if (IsPortrait(monitors_[i].rect)) portrait = i;
  }
  // The pan's opening on the primary, the portrait picture on the portrait monitor.
  ASSERT_TRUE(PumpUntil([&] { return Centres()[primary] == 'r' && Centres()[portrait] == 'g'; }, 15000)) << Centres();
  // The portrait monitor changes while the primary still shows the pan's red opening (5 s).
  std::string during;
  const bool changed = PumpUntilMs(
      [&] {
        during = Centres();
        return during[primary] != 'r' || during[portrait] != 'g';
      },
      4500);
  EXPECT_TRUE(changed) << during;
  EXPECT_EQ(during[primary], 'r') << during;
  EXPECT_NE(during[portrait], 'g') << during;
  // And the primary pans on to the panorama's blue end in time.
  EXPECT_TRUE(PumpUntil([&] { return Centres()[primary] == 'b'; }, 60000)) << Centres();
  // A click on the portrait monitor while the primary's pan goes on closes every window.
  const DWORD start = GetTickCount();
  PostMessageW(WindowOver(saver.Id(), monitors_[portrait].rect), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
  EXPECT_TRUE(PumpUntil(
      [&] {
        for (const Monitor& m : monitors_) {
          if (WindowOver(saver.Id(), m.rect) != nullptr) return false;
        }
        return true;
      },
      5000));
  const DWORD gone = GetTickCount() - start;
  EXPECT_TRUE(saver.WaitForExit(10000));
  std::printf("closed every monitor's window %lu ms after a click on the portrait monitor during a pan, ended %lu ms "
              "after it\n",
              static_cast<unsigned long>(gone), static_cast<unsigned long>(GetTickCount() - start));
}

// With an entry for every monitor, no two monitors show the same picture as the show goes on:
// not at the start, when every monitor's first tick comes at once, and not when the primary, in
// its order, reaches the panorama that another monitor is still panning (a pan outlasts many of
// the primary's intervals of a second). A repeat seen in two looks in a row counts; a single look
// may meet two monitors mid-change.
TEST_F(SaverOnMonitors, NoTwoMonitorsShowTheSamePictureAsTheShowGoesOn) {
  const std::string set = store::ImageSetKey("Colours");
  PutNumber(CurrentUserRegistry(), set, "count", 4);
  PutText(CurrentUserRegistry(), set, "1", "Red=red1");
  PutText(CurrentUserRegistry(), set, "2", "Tall=green_tall1");
  PutText(CurrentUserRegistry(), set, "3", "Blue=blue1");
  PutText(CurrentUserRegistry(), set, "4", "White=pano_white_1");
  PutNumber(CurrentUserRegistry(), store::kGeneralKey, "StretchScr", 1);
  PutNumber(CurrentUserRegistry(), store::kGeneralKey, "ImageSpeed", 1);
  PutNumber(CurrentUserRegistry(), store::kGeneralKey, "PanSpeed", 100);
  ChildProcess saver(kSaver + " /s");
  ASSERT_TRUE(saver.Started());
  ASSERT_TRUE(CoversEveryMonitor(saver));
  // The colour that two monitors show at once, or 0.
  const auto repeated = [](const std::string& seen) -> char {
    for (std::size_t i = 0; i < seen.size(); ++i) {
      if (std::string("rgbw").find(seen[i]) != std::string::npos && seen.find(seen[i], i + 1) != std::string::npos) return seen[i];
    }
    return 0;
  };
  std::string looks;
  std::string before;
  int repeats = 0;
  std::set<char> shown;
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < 20000) {
    const std::string seen = Centres();
    for (char c : seen) shown.insert(c);
    looks += seen + " ";
    if (repeated(seen) != 0 && repeated(seen) == repeated(before)) ++repeats;
    before = seen;
    PumpFor(150);
  }
  EXPECT_EQ(repeats, 0) << looks;
  // The show went on: every picture came on some monitor, the panorama among them.
  EXPECT_EQ(shown.count('w') + shown.count('r') + shown.count('g') + shown.count('b'), 4u) << looks;
  CloseWithAKey(saver);
}

// Whatever monitor it comes on, a key, a click or a mouse movement ends the run: every window
// of the saver goes with it.
TEST_F(SaverOnMonitors, InputOnAnyMonitorClosesThemAll) {
  struct Input {
    const char* what;
    std::function<void(HWND, const RECT&)> send;
  } const inputs[] = {
      {"a key", [](HWND w, const RECT&) { PostMessageW(w, WM_KEYDOWN, VK_SHIFT, 0); }},
      {"a click", [](HWND w, const RECT&) { PostMessageW(w, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20)); }},
      {"a mouse movement",
       [](HWND, const RECT& r) { SetCursorPos((r.left + r.right) / 2 + 150, (r.top + r.bottom) / 2 + 150); }},
      // Through the X server, as a user's hands give it.
      {"a real key", [](HWND, const RECT&) { Xdotool("key shift"); }},
      {"a real click", [](HWND, const RECT&) { Xdotool("click 1"); }},
      {"a real mouse movement",
       [](HWND, const RECT& r) {
         const int x = (r.left + r.right) / 2;
         const int y = (r.top + r.bottom) / 2;
         Xdotool("mousemove " + XAt(x + 5, y + 5) + " sleep 0.1 mousemove " + XAt(x + 60, y + 40) +
                 " sleep 0.1 mousemove " + XAt(x + 150, y + 120));
       }},
  };
  for (const Monitor& m : monitors_) {
    for (const Input& input : inputs) {
      SCOPED_TRACE(testing::Message() << input.what << " on " << Text(m.rect) << (m.primary ? ", the primary" : ""));
      // The pointer rests on that monitor when the saver starts.
      const int x = (m.rect.left + m.rect.right) / 2;
      const int y = (m.rect.top + m.rect.bottom) / 2;
      SetCursorPos(x, y);
      ASSERT_TRUE(Xdotool("mousemove " + XAt(x, y)));
      ChildProcess saver(kSaver + " /s");
      ASSERT_TRUE(saver.Started());
      ASSERT_TRUE(CoversEveryMonitor(saver));
      // Nothing but input ends it.
      EXPECT_FALSE(saver.WaitForExit(300));
      input.send(WindowOver(saver.Id(), m.rect), m.rect);
      EXPECT_TRUE(saver.WaitForExit(10000));
      EXPECT_EQ(saver.ExitCode(), 0u);
    }
  }
}

}  // namespace
}  // namespace lumivane
