// The built Lumivane.scr, started as the system starts it, on the virtual display.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/store_fixture.h"
#include "core/test_files.h"
#include "store/registry_win32.h"
#include "store/store_layout.h"
#include "win/message_wait.h"
#include "win/registry_values_kept.h"
#include "win/run_program.h"
#include "win/wait_scale.h"

namespace lumivane {
namespace {

const std::string kSaver = "\"" LUMIVANE_SCR "\"";

DWORD KindOf(const std::string& path, const std::string& name) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return 0;
  DWORD type = 0;
  const LONG rc = RegQueryValueExA(key, name.c_str(), nullptr, &type, nullptr, nullptr);
  RegCloseKey(key);
  return rc == ERROR_SUCCESS ? type : 0;
}

COLORREF ScreenPixel(int x, int y) {
  HDC screen = GetDC(nullptr);
  const COLORREF c = GetPixel(screen, x, y);
  ReleaseDC(nullptr, screen);
  return c;
}

bool IsRed(COLORREF c) { return GetRValue(c) > 200 && GetGValue(c) < 60 && GetBValue(c) < 60; }
bool IsGreen(COLORREF c) { return GetGValue(c) > 200 && GetRValue(c) < 60 && GetBValue(c) < 60; }
bool IsBlue(COLORREF c) { return GetBValue(c) > 200 && GetRValue(c) < 60 && GetGValue(c) < 60; }
bool IsBlack(COLORREF c) { return GetRValue(c) < 24 && GetGValue(c) < 24 && GetBValue(c) < 24; }
bool IsWhite(COLORREF c) { return GetRValue(c) > 200 && GetGValue(c) > 200 && GetBValue(c) > 200; }

class SaverRun : public ::testing::Test {
 protected:
  void SetUp() override {
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Morvanta");
    PutText(CurrentUserRegistry(), store::kGeneralKey, "Root", FixtureRoot());
    PutText(CurrentUserRegistry(), store::kGeneralKey, "CurrentImageSet", "Colours");
    PutNumber(CurrentUserRegistry(), store::kGeneralKey, "ImageSpeed", 59);
    const std::string set = store::ImageSetKey("Colours");
    PutNumber(CurrentUserRegistry(), set, "count", 3);
    PutText(CurrentUserRegistry(), set, "1", "Off=blue0");
    PutText(CurrentUserRegistry(), set, "2", "Red*Painted=red1");
    PutText(CurrentUserRegistry(), set, "3", "Blue=blue1");
  }
  void TearDown() override { RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Morvanta"); }

  // Starts the full-screen saver and waits until its first picture is on the screen.
  HWND StartFullScreen(ChildProcess& saver) {
    const int cx = GetSystemMetrics(SM_CXSCREEN);
    const int cy = GetSystemMetrics(SM_CYSCREEN);
    HWND window = nullptr;
    EXPECT_TRUE(PumpUntil(
        [&] {
          window = static_cast<HWND>(saver.VisibleWindow());
          return window != nullptr && IsRed(ScreenPixel(cx / 2, cy / 2));
        },
        15000));
    return window;
  }
};

TEST_F(SaverRun, FullScreenShowsTheFirstEnabledPictureAndInputClosesIt) {
  struct Input {
    const char* what;
    std::function<void(HWND)> send;
  } const inputs[] = {
      {"a key", [](HWND w) { PostMessageA(w, WM_KEYDOWN, VK_CONTROL, 0); }},
      {"a right click", [](HWND w) { PostMessageA(w, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(5, 5)); }},
      {"a mouse movement", [](HWND) {
         POINT p;
         GetCursorPos(&p);
         SetCursorPos(p.x > 300 ? p.x - 200 : p.x + 200, p.y > 300 ? p.y - 200 : p.y + 200);
       }},
  };
  for (const Input& input : inputs) {
    SCOPED_TRACE(input.what);
    ChildProcess saver(kSaver + " /s");
    ASSERT_TRUE(saver.Started());
    HWND window = StartFullScreen(saver);
    ASSERT_NE(window, nullptr);
    RECT r;
    GetWindowRect(window, &r);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(r.bottom, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_TRUE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_FALSE(GetWindowLongA(window, GWL_STYLE) & WS_CAPTION);
    // Still running a moment later: nothing but input closes it.
    EXPECT_FALSE(saver.WaitForExit(300));
    input.send(window);
    EXPECT_TRUE(saver.WaitForExit(10000));
    EXPECT_EQ(saver.ExitCode(), 0u);
  }
  // The values the saver read exist now, with their kinds.
  for (const char* name : {"PanSpeed", "ImageSpeed", "StretchScr", "ShowCaptions"}) {
    EXPECT_EQ(KindOf(store::kGeneralKey, name), static_cast<DWORD>(REG_DWORD)) << name;
  }
  EXPECT_EQ(KindOf(store::kGeneralKey, "Root"), static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(KindOf("Software\\Microsoft\\Windows\\CurrentVersion\\Screen Savers", "Mouse Threshold"),
            static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(KindOf(store::kGeneralKey, "WallpaperDelay"), 0u);
}

// The threshold is the pack's stored "Mouse Threshold": a movement within it, in any direction,
// leaves the saver running; the first one beyond it closes the saver.
TEST_F(SaverRun, AMouseMovementClosesTheSaverOnlyBeyondTheThreshold) {
  const std::string savers = "Software\\Microsoft\\Windows\\CurrentVersion\\Screen Savers";
  RegistryValuesKept kept(savers);
  PutNumber(CurrentUserRegistry(), savers, "Mouse Threshold", 40);
  SetCursorPos(300, 300);
  ChildProcess saver(kSaver + " /s");
  ASSERT_TRUE(saver.Started());
  ASSERT_NE(StartFullScreen(saver), nullptr);
  struct Step {
    POINT to;
    bool closes;
  } const steps[] = {{{330, 300}, false}, {{300, 261}, false}, {{339, 339}, false}, {{300, 300}, false},
                     {{300, 341}, true}};
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << step.to.x << ", " << step.to.y);
    SetCursorPos(step.to.x, step.to.y);
    if (step.closes) {
      EXPECT_TRUE(saver.WaitForExit(10000));
    } else {
      EXPECT_FALSE(saver.WaitForExit(700));
    }
  }
  EXPECT_EQ(saver.ExitCode(), 0u);
}

TEST_F(SaverRun, ArgumentsItDoesNotAcceptEndTheRunAtOnceWithoutAWindow) {
  for (const char* arguments : {" /x", " /p 0", " /p 123456789", " -p", " /q:99"}) {
    SCOPED_TRACE(arguments);
    ChildProcess saver(kSaver + arguments);
    bool windowSeen = false;
    const bool ended = PumpUntil(
        [&] {
          windowSeen = windowSeen || saver.VisibleWindow() != nullptr;
          return saver.WaitForExit(0);
        },
        10000);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(windowSeen);
    EXPECT_EQ(saver.ExitCode(), 0u);
  }
}

// Runs the full-screen saver on one picture and checks the screen.
class SaverLayout : public SaverRun {
 protected:
  void Show(const std::string& entry, bool stretch, bool captions = false) {
    const std::string set = store::ImageSetKey("Colours");
    PutNumber(CurrentUserRegistry(), set, "count", 1);
    PutText(CurrentUserRegistry(), set, "1", entry);
    PutNumber(CurrentUserRegistry(), store::kGeneralKey, "StretchScr", stretch ? 1 : 0);
    PutNumber(CurrentUserRegistry(), store::kGeneralKey, "ShowCaptions", captions ? 1 : 0);
    PutNumber(CurrentUserRegistry(), store::kGeneralKey, "PanSpeed", 100);
    saver_ = std::make_unique<ChildProcess>(kSaver + " /s");
  }
  // Waits until every point shows what it should; otherwise says what the saver was doing and
  // what the screen showed.
  testing::AssertionResult ScreenShows(const std::vector<std::pair<POINT, bool (*)(COLORREF)>>& points,
                                       DWORD timeoutMs = 15000) {
    const bool shown = PumpUntil(
        [&] {
          for (const auto& [p, is] : points) {
            if (!is(ScreenPixel(p.x, p.y))) return false;
          }
          return true;
        },
        timeoutMs);
    if (shown) return testing::AssertionSuccess();
    testing::AssertionResult failure = testing::AssertionFailure();
    if (saver_ == nullptr) {
      failure << "no saver was started";
    } else if (saver_->WaitForExit(0)) {
      failure << "the saver had ended, with exit code " << saver_->ExitCode();
    } else {
      failure << (saver_->VisibleWindow() != nullptr ? "the saver's window was shown"
                                                     : "the saver ran without a visible window");
    }
    for (const auto& [p, is] : points) {
      const COLORREF c = ScreenPixel(p.x, p.y);
      failure << "; (" << p.x << ", " << p.y << ") was " << int{GetRValue(c)} << "/" << int{GetGValue(c)} << "/"
              << int{GetBValue(c)};
    }
    return failure;
  }
  void Close() {
    HWND w = static_cast<HWND>(saver_->VisibleWindow());
    if (w != nullptr) PostMessageA(w, WM_KEYDOWN, VK_SPACE, 0);
    EXPECT_TRUE(saver_->WaitForExit(10000));
    saver_.reset();
  }
  std::unique_ptr<ChildProcess> saver_;
};

// On the 1024 x 768 virtual screen.
TEST_F(SaverLayout, PicturesLandWhereTheLayoutPutsThem) {
  ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
  ASSERT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
  struct Case {
    const char* what;
    const char* entry;
    bool stretch;
    std::vector<std::pair<POINT, bool (*)(COLORREF)>> points;
  } const cases[] = {
      // 400 x 200 stretched: 1024 x 512 at top 128.
      {"fitted", "Wide=green_wide1", true,
       {{{5, 128}, IsGreen}, {{1018, 639}, IsGreen}, {{512, 126}, IsBlack}, {{512, 641}, IsBlack}}},
      // 200 x 400 stretched: 384 x 768 at left 320.
      {"portrait fitted", "Tall=green_tall1", true,
       {{{320, 5}, IsGreen}, {{703, 762}, IsGreen}, {{318, 384}, IsBlack}, {{705, 384}, IsBlack}}},
      // Natural size: 400 x 200 centred at 312, 284.
      {"natural", "Wide=green_wide1", false,
       {{{313, 285}, IsGreen}, {{710, 482}, IsGreen}, {{310, 384}, IsBlack}, {{713, 384}, IsBlack},
        {{512, 282}, IsBlack}, {{512, 485}, IsBlack}}},
      // An extreme shape stays at its natural size even when stretching: 40 x 400 at 492, 184.
      {"extreme shape", "Thin=green_thin1", true,
       {{{493, 185}, IsGreen}, {{530, 582}, IsGreen}, {{489, 384}, IsBlack}, {{534, 384}, IsBlack},
        {{512, 181}, IsBlack}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Show(c.entry, c.stretch);
    EXPECT_TRUE(ScreenShows(c.points));
    Close();
  }
  // Too narrow: nothing drawn, the screen stays black.
  Show("Narrow=green_narrow1", true);
  EXPECT_TRUE(ScreenShows({{{512, 384}, IsBlack}, {{5, 5}, IsBlack}}));
  PumpFor(Scaled(1500));
  EXPECT_TRUE(IsBlack(ScreenPixel(512, 384)));
  Close();
}

TEST_F(SaverLayout, PanoramasPanFromTheirStartToTheirEnd) {
  // Wide, stretched: 2048 x 512 becomes 3072 x 768, red on the left, blue on the right.
  Show("Pano=pano_wide_1", true);
  EXPECT_TRUE(ScreenShows({{{5, 384}, IsRed}, {{1018, 384}, IsRed}}));
  EXPECT_TRUE(ScreenShows({{{5, 384}, IsBlue}, {{1018, 384}, IsBlue}}, 60000));
  Close();
  // Wide, natural size: 2048 x 512 pans in a 640 x 512 frame at 192, 128.
  Show("Pano=pano_wide_1", false);
  EXPECT_TRUE(ScreenShows({{{194, 130}, IsRed}, {{829, 637}, IsRed}, {{189, 384}, IsBlack}, {{512, 125}, IsBlack}}));
  EXPECT_TRUE(ScreenShows({{{194, 130}, IsBlue}, {{829, 637}, IsBlue}, {{834, 384}, IsBlack}}, 60000));
  Close();
  // Tall, stretched: 600 x 1200 becomes 1024 x 2048, red above blue; it starts at its bottom.
  Show("Pano=pano_tall_1", true);
  EXPECT_TRUE(ScreenShows({{{512, 5}, IsBlue}, {{512, 762}, IsBlue}}));
  EXPECT_TRUE(ScreenShows({{{512, 5}, IsRed}, {{512, 762}, IsRed}}, 60000));
  Close();
}

TEST_F(SaverLayout, InputDuringAPanClosesTheSaver) {
  Show("Pano=pano_wide_1", true);
  ASSERT_TRUE(ScreenShows({{{5, 384}, IsRed}}));
  PumpFor(300);  // inside the opening still phase
  HWND w = static_cast<HWND>(saver_->VisibleWindow());
  ASSERT_NE(w, nullptr);
  const DWORD start = GetTickCount();
  PostMessageA(w, WM_KEYDOWN, VK_SPACE, 0);
  // The window goes within a still phase's sleep and a drawing; the program ends after it.
  EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(w); }, 5000));
  const DWORD gone = GetTickCount() - start;
  EXPECT_LT(gone, 1000u);
  EXPECT_TRUE(saver_->WaitForExit(10000));
  std::printf("closed %lu ms after the key, ended %lu ms after it\n", static_cast<unsigned long>(gone),
              static_cast<unsigned long>(GetTickCount() - start));
  saver_.reset();
}

// Whether the middle of the rows top..bottom holds a pixel of that colour.
bool BandHas(int top, int bottom, bool (*is)(COLORREF)) {
  for (int y = top; y < bottom; ++y) {
    for (int x = 400; x < 624; ++x) {
      if (is(ScreenPixel(x, y))) return true;
    }
  }
  return false;
}

TEST_F(SaverLayout, CaptionsInTheirRowsWhenOn) {
  // A 320 x 240 red picture stretched over the whole screen; the title row starts at 721.
  Show("Red Square*Painted by a test=red1", true, true);
  EXPECT_TRUE(ScreenShows({{{512, 700}, IsRed}}));
  EXPECT_TRUE(PumpUntil([&] { return BandHas(722, 744, IsWhite); }, 5000));
  EXPECT_TRUE(BandHas(722, 744, IsBlack));
  EXPECT_TRUE(BandHas(747, 757, IsWhite));
  EXPECT_TRUE(IsRed(ScreenPixel(512, 719)));
  EXPECT_TRUE(IsRed(ScreenPixel(100, 730)));  // the band reaches only a space beyond the text
  Close();
}

TEST_F(SaverLayout, NoCaptionRowsWhenOff) {
  Show("Red Square*Painted by a test=red1", true, false);
  EXPECT_TRUE(ScreenShows({{{512, 700}, IsRed}}));
  PumpFor(Scaled(500));
  EXPECT_FALSE(BandHas(722, 744, IsWhite));
  EXPECT_FALSE(BandHas(722, 744, IsBlack));
  Close();
}

class PreviewHost {
 public:
  PreviewHost() {
    WNDCLASSA wc{};  // registered once; later registrations fail harmlessly
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "LumivaneTestPreview";
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    RegisterClassA(&wc);
    window = CreateWindowExA(WS_EX_NOACTIVATE, "LumivaneTestPreview", "Preview", WS_POPUP | WS_CLIPCHILDREN,
                             200, 150, 240, 180, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ShowWindow(window, SW_SHOWNOACTIVATE);
  }
  ~PreviewHost() {
    if (IsWindow(window)) DestroyWindow(window);
  }
  HWND window;
};

// The configuration dialog of a run, once it is on the screen.
HWND WaitForDialog(ChildProcess& saver) {
  HWND dialog = nullptr;
  PumpUntil(
      [&] {
        dialog = static_cast<HWND>(saver.VisibleWindow());
        char caption[64] = {};
        if (dialog != nullptr) GetWindowTextA(dialog, caption, sizeof caption);
        return dialog != nullptr && std::string(caption) == "Configuration";
      },
      15000);
  return dialog;
}

struct ChildSearch {
  const char* className;
  std::string text;  // empty: any
  HWND found = nullptr;
};

BOOL CALLBACK FindChild(HWND child, LPARAM param) {
  auto* search = reinterpret_cast<ChildSearch*>(param);
  char className[64] = {};
  char text[256] = {};
  GetClassNameA(child, className, sizeof className);
  GetWindowTextA(child, text, sizeof text);
  if (lstrcmpiA(className, search->className) == 0 && (search->text.empty() || search->text == text)) {
    search->found = child;
    return FALSE;
  }
  return TRUE;
}

HWND ChildOf(HWND dialog, const char* className, const std::string& text = {}) {
  ChildSearch search{className, text};
  EnumChildWindows(dialog, FindChild, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

DWORD StoredNumber(const std::string& path, const char* name) {
  DWORD value = 0xFFFFFFFF;
  DWORD size = sizeof value;
  RegGetValueA(HKEY_CURRENT_USER, path.c_str(), name, RRF_RT_REG_DWORD, nullptr, &value, &size);
  return value;
}

const std::string kSavers = "Software\\Microsoft\\Windows\\CurrentVersion\\Screen Savers";

// Values that a dialog's OK writes back, deleted while the dialog is open (it has read them), so
// that what is there afterwards is what the dialog wrote.
void DeleteWhatOkWrites() {
  for (const char* name : {"Password Delay", "Mouse Threshold", "Mouse Corners"}) {
    RegDeleteKeyValueA(HKEY_CURRENT_USER, kSavers.c_str(), name);
  }
  for (const char* name : {"Root", "CurrentImageSet", "PanSpeed", "ImageSpeed", "StretchScr", "ShowCaptions"}) {
    RegDeleteKeyValueA(HKEY_CURRENT_USER, store::kGeneralKey, name);
  }
}

// With no arguments, or asked to configure, the saver shows its own dialog: on its Options page,
// with the labels of the stored values (a stored 0 shows as 1). Cancel writes nothing back.
TEST_F(SaverRun, ConfigurationModeOpensTheDialogOnOptions) {
  PutNumber(CurrentUserRegistry(), store::kGeneralKey, "ImageSpeed", 75);
  PutNumber(CurrentUserRegistry(), store::kGeneralKey, "PanSpeed", 0);
  for (const char* arguments : {"", " /c", " c"}) {
    SCOPED_TRACE(arguments);
    ChildProcess saver(kSaver + arguments);
    HWND dialog = WaitForDialog(saver);
    ASSERT_NE(dialog, nullptr);
    HWND tabs = ChildOf(dialog, WC_TABCONTROLA);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 1);
    EXPECT_NE(ChildOf(dialog, "Static", "16 Minute(s)"), nullptr);
    EXPECT_NE(ChildOf(dialog, "Static", "1"), nullptr);  // the pan speed
    EXPECT_NE(ChildOf(dialog, "Button", "Stretch images to fit screen"), nullptr);
    RegistryValuesKept kept(kSavers);
    DeleteWhatOkWrites();
    PostMessageA(ChildOf(dialog, "Button", "Cancel"), BM_CLICK, 0, 0);
    EXPECT_TRUE(saver.WaitForExit(10000));
    EXPECT_EQ(saver.ExitCode(), 0u);
    EXPECT_EQ(KindOf(kSavers, "Mouse Threshold"), 0u);
    EXPECT_EQ(KindOf(store::kGeneralKey, "ImageSpeed"), 0u);
    PutNumber(CurrentUserRegistry(), store::kGeneralKey, "ImageSpeed", 75);
    PutNumber(CurrentUserRegistry(), store::kGeneralKey, "PanSpeed", 0);
    PutText(CurrentUserRegistry(), store::kGeneralKey, "Root", FixtureRoot());
    PutText(CurrentUserRegistry(), store::kGeneralKey, "CurrentImageSet", "Colours");
  }
}

// OK writes the suite's values and the pack's general values, though nothing was changed in the
// dialog; the stored 0 goes back as the 1 that the bar showed. Muting and active configuration are not
// written, since neither is allowed.
TEST_F(SaverRun, OkInTheDialogWritesEverything) {
  RegistryValuesKept kept(kSavers);
  RegDeleteKeyValueA(HKEY_CURRENT_USER, kSavers.c_str(), "Mute Sound");
  RegDeleteKeyValueA(HKEY_CURRENT_USER, kSavers.c_str(), "Active Config");
  PutNumber(CurrentUserRegistry(), kSavers, "Mouse Threshold", 37);
  PutNumber(CurrentUserRegistry(), store::kGeneralKey, "PanSpeed", 0);
  ChildProcess saver(kSaver + " /c");
  HWND dialog = WaitForDialog(saver);
  ASSERT_NE(dialog, nullptr);
  DeleteWhatOkWrites();
  PostMessageA(ChildOf(dialog, "Button", "OK"), BM_CLICK, 0, 0);
  EXPECT_TRUE(saver.WaitForExit(10000));
  EXPECT_EQ(StoredNumber(store::kGeneralKey, "PanSpeed"), 1u);
  EXPECT_EQ(StoredNumber(store::kGeneralKey, "ImageSpeed"), 59u);
  EXPECT_EQ(StoredNumber(store::kGeneralKey, "StretchScr"), 0u);
  EXPECT_EQ(StoredNumber(store::kGeneralKey, "ShowCaptions"), 0u);
  EXPECT_EQ(KindOf(store::kGeneralKey, "Root"), static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(KindOf(store::kGeneralKey, "CurrentImageSet"), static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(StoredNumber(kSavers, "Mouse Threshold"), 37u);
  EXPECT_EQ(KindOf(kSavers, "Password Delay"), static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(KindOf(kSavers, "Mouse Corners"), static_cast<DWORD>(REG_SZ));
  EXPECT_EQ(KindOf(kSavers, "Mute Sound"), 0u);
  EXPECT_EQ(KindOf(kSavers, "Active Config"), 0u);
}

// "/c:HWND": the dialog belongs to that window, which is disabled while the dialog is open.
TEST_F(SaverRun, TheDialogBelongsToTheGivenWindow) {
  PreviewHost owner;
  const std::string arguments =
      " /c:" + std::to_string(static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(owner.window)));
  ChildProcess saver(kSaver + arguments);
  HWND dialog = WaitForDialog(saver);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(GetWindow(dialog, GW_OWNER), owner.window);
  EXPECT_FALSE(IsWindowEnabled(owner.window));
  PostMessageA(dialog, WM_CLOSE, 0, 0);  // the close box writes nothing either
  EXPECT_TRUE(saver.WaitForExit(10000));
  EXPECT_TRUE(IsWindowEnabled(owner.window));
}

// Wine does not put on the screen what a child window draws inside a window of another
// process, so the drawing of a hosted saver is checked in process (saver_form_test); here the
// hosting itself and the end of the run.
TEST_F(SaverRun, PreviewLivesInsideTheGivenWindowAndEndsWhenItGoes) {
  for (const char* form : {" /p %llu", " /l:%llu", " -P::0x%llx"}) {
    SCOPED_TRACE(form);
    PreviewHost host;
    char arguments[64];
    std::snprintf(arguments, sizeof arguments, form,
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(host.window)));
    ChildProcess saver(kSaver + arguments);
    HWND child = nullptr;
    HWND saverWindow = nullptr;
    EXPECT_TRUE(PumpUntil(
        [&] {
          child = GetWindow(host.window, GW_CHILD);
          saverWindow = child != nullptr ? GetWindow(child, GW_CHILD) : nullptr;
          return saverWindow != nullptr && IsWindowVisible(saverWindow);
        },
        15000));
    ASSERT_NE(saverWindow, nullptr);
    RECT r;
    GetWindowRect(saverWindow, &r);
    EXPECT_EQ(r.left, 200);
    EXPECT_EQ(r.top, 150);
    EXPECT_EQ(r.right - r.left, 240);
    EXPECT_EQ(r.bottom - r.top, 180);
    EXPECT_EQ(GetWindowLongA(saverWindow, GWL_STYLE) & (WS_CAPTION | WS_BORDER | WS_CHILD), WS_CHILD);
    // Input over a preview changes nothing.
    PostMessageA(saverWindow, WM_KEYDOWN, VK_SPACE, 0);
    PostMessageA(saverWindow, WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_FALSE(saver.WaitForExit(500));
    // The given window goes, and with it the host: the run ends.
    DestroyWindow(host.window);
    EXPECT_TRUE(saver.WaitForExit(10000));
    EXPECT_EQ(saver.ExitCode(), 0u);
  }
}

// A host that closes the saver window itself, rather than destroying its own window, ends the
// run as well: nothing keeps drawing into a window that has gone.
TEST_F(SaverRun, APreviewClosedByItsHostEndsTheRun) {
  PreviewHost host;
  const std::string arguments =
      " /p " + std::to_string(static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(host.window)));
  ChildProcess saver(kSaver + arguments);
  HWND saverWindow = nullptr;
  ASSERT_TRUE(PumpUntil(
      [&] {
        HWND child = GetWindow(host.window, GW_CHILD);
        saverWindow = child != nullptr ? GetWindow(child, GW_CHILD) : nullptr;
        return saverWindow != nullptr && IsWindowVisible(saverWindow);
      },
      15000));
  PostMessageA(saverWindow, WM_CLOSE, 0, 0);
  EXPECT_TRUE(saver.WaitForExit(10000));
  EXPECT_EQ(saver.ExitCode(), 0u);
  EXPECT_TRUE(IsWindow(host.window));
}

// "/p scrprev": the preview host is started from the saver's folder when it is not running, the
// saver lives in its monitor area, and closing the host ends the run.
TEST_F(SaverRun, PreviewInThePreviewHostProgram) {
  ASSERT_EQ(FindWindowA("Scrprev", nullptr), nullptr);
  ChildProcess saver(kSaver + " /p scrprev");
  HWND scrprev = nullptr;
  HWND saverWindow = nullptr;
  EXPECT_TRUE(PumpUntil(
      [&] {
        scrprev = FindWindowA("Scrprev", nullptr);
        HWND monitor = scrprev != nullptr ? GetWindow(scrprev, GW_CHILD) : nullptr;
        HWND host = monitor != nullptr ? GetWindow(monitor, GW_CHILD) : nullptr;
        saverWindow = host != nullptr ? GetWindow(host, GW_CHILD) : nullptr;
        return saverWindow != nullptr && IsWindowVisible(saverWindow);
      },
      20000));
  ASSERT_NE(scrprev, nullptr);
  DWORD hostId = 0;
  GetWindowThreadProcessId(scrprev, &hostId);
  RECT r;
  GetClientRect(saverWindow, &r);
  EXPECT_EQ(r.right, 320 - 4);  // the monitor area inside its sunken edge
  EXPECT_EQ(r.bottom, 240 - 4);
  PostMessageA(scrprev, WM_CLOSE, 0, 0);
  EXPECT_TRUE(saver.WaitForExit(10000));
  EXPECT_EQ(saver.ExitCode(), 0u);
  HANDLE host = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, hostId);
  if (host != nullptr) {
    if (WaitForSingleObject(host, Scaled(5000)) != WAIT_OBJECT_0) TerminateProcess(host, 1);
    CloseHandle(host);
  }
}

}  // namespace
}  // namespace lumivane
