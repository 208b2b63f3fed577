// The saver's configuration dialog in this process, on a fresh HKEY_CURRENT_USER, driven by what
// a user's input sends its controls.
#include "saver/f_config.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>

#include "core/store_fixture.h"
#include "core/test_files.h"
#include "saver/f_saver.h"
#include "store/encodings.h"
#include "store/registry_win32.h"
#include "store/store_layout.h"
#include "ui/application.h"
#include "ui/timer.h"
#include "win/current_user_override.h"
#include "win/message_wait.h"

namespace lumivane {
namespace {

const std::string kSavers = "Software\\Microsoft\\Windows\\CurrentVersion\\Screen Savers";

std::unique_ptr<TScrExtraSettings> NewExtras() { return std::make_unique<TExtras>(CurrentUserRegistry()); }

std::uint32_t StoredNumber(const std::string& key, const std::string& name) {
  auto k = CurrentUserRegistry().CreateKey(key);
  const auto value = k ? k->Read(name) : std::nullopt;
  if (!value || value->kind != RegKind::DWord || value->data.size() != 4) return 0xFFFFFFFF;
  std::uint32_t n;
  std::memcpy(&n, value->data.data(), 4);
  return n;
}

bool Stored(const std::string& key, const std::string& name) {
  auto k = CurrentUserRegistry().CreateKey(key);
  return k && k->Read(name).has_value();
}

class ConfigFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PutText(CurrentUserRegistry(), store::kGeneralKey, "Root", FixtureRoot());
    PutText(CurrentUserRegistry(), store::kGeneralKey, "CurrentImageSet", "Colours");
    PutNumber(CurrentUserRegistry(), store::kGeneralKey, "ImageSpeed", 75);
    PutNumber(CurrentUserRegistry(), store::kGeneralKey, "PanSpeed", 0);
    PutNumber(CurrentUserRegistry(), store::kGeneralKey, "StretchScr", 1);
    PutEntries(CurrentUserRegistry(), store::ImageSetKey("Colours"), {"Red=red1", "Blue=blue1"});
    PutNumber(CurrentUserRegistry(), kSavers, "Mouse Threshold", 10);
    PutNumber(CurrentUserRegistry(), kSavers, "Password Delay", 120);
    form_ = std::make_unique<TConfigForm>(CurrentUserRegistry(), NewExtras);
    ASSERT_TRUE(form_->StartPreview([]() -> std::unique_ptr<TScrForm> {
      return std::make_unique<TSaverForm>(CurrentUserRegistry(), NewExtras);
    }));
    SetWindowPos(form_->Handle(), nullptr, 50, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(form_->Handle(), SW_SHOWNOACTIVATE);
    PumpFor(100);
  }
  TSaverForm& Preview() { return *static_cast<TSaverForm*>(form_->Monitor->Saver()); }
  // A key pressed on a control, as the keyboard sends it.
  static void Press(HWND control, WPARAM key) {
    SendMessageA(control, WM_KEYDOWN, key, 0);
    SendMessageA(control, WM_KEYUP, key, 0);
  }

  CurrentUserOverride override_;
  std::unique_ptr<TConfigForm> form_;
};

TEST_F(ConfigFormTest, OpensOnOptionsWithTheStoredValues) {
  RECT client;
  GetClientRect(form_->Handle(), &client);
  EXPECT_EQ(client.right, TForm::Scaled(373));
  EXPECT_EQ(client.bottom, TForm::Scaled(425));
  EXPECT_EQ(form_->Text(), "Configuration");
  EXPECT_EQ(form_->PageControl.TabIndex(), 1);
  EXPECT_TRUE(form_->OptionsTab.Visible());
  EXPECT_FALSE(form_->GeneralTab.Visible());
  EXPECT_EQ(form_->TimeBar.Position(), 75);
  EXPECT_EQ(form_->Time.Text(), "16 Minute(s)");
  EXPECT_EQ(form_->PanBar.Position(), 1);  // a stored 0 opens as 1
  EXPECT_EQ(form_->Pan.Text(), "1");
  EXPECT_TRUE(form_->Stretch.Checked());
  EXPECT_FALSE(form_->ShowCaptions.Checked());
  EXPECT_TRUE(form_->AllMonitors.Checked());  // not stored: on
  // The General page: the pack's options as stored; muting and active configuration hidden.
  EXPECT_EQ(form_->ScrGeneral.MouseSensitivity.ItemIndex(), mtNormal);
  EXPECT_EQ(form_->ScrGeneral.WaitNumber.Text(), "2");
  EXPECT_EQ(form_->ScrGeneral.WaitUnit.ItemIndex(), 1);  // minutes
  EXPECT_FALSE(form_->ScrGeneral.Mute.Visible());
  EXPECT_FALSE(form_->ScrGeneral.ActiveConfig.Visible());
  EXPECT_EQ(form_->ScrGeneral.CornerText.Text(), kNoAgentText);
  // The preview runs in the monitor, with the dialog's values.
  ASSERT_NE(form_->Monitor->Saver(), nullptr);
  EXPECT_TRUE(IsChild(form_->Monitor->Handle(), Preview().Handle()));
}

TEST_F(ConfigFormTest, ABarMovementReachesThePreviewAndNotTheRegistry) {
  const DWORD before = 75;
  EXPECT_EQ(Preview().ImageTimer.Interval(), 0u + ImageSpeedMilliseconds(75));
  struct Step {
    WPARAM key;
    int position;
    unsigned interval;
    const char* label;
  } const steps[] = {{VK_LEFT, 74, 15 * 60000, "15 Minute(s)"},
                     {VK_HOME, 1, 1000, "1 Second(s)"},
                     {VK_RIGHT, 2, 2000, "2 Second(s)"}};
  for (const Step& step : steps) {
    Press(form_->TimeBar.Handle(), step.key);
    EXPECT_EQ(form_->TimeBar.Position(), step.position);
    EXPECT_EQ(form_->Time.Text(), step.label);
    EXPECT_EQ(Preview().ImageTimer.Interval(), step.interval);
  }
  Press(form_->PanBar.Handle(), VK_END);
  EXPECT_EQ(form_->Pan.Text(), "100");
  EXPECT_EQ(Preview().ScrSettings.Extras<TExtras>()->Values.Slideshow.PanSpeed, 100);
  SendMessageA(form_->Stretch.Handle(), BM_CLICK, 0, 0);
  EXPECT_FALSE(Preview().ScrSettings.Extras<TExtras>()->Values.Slideshow.StretchScr);
  // Nothing reached the registry; Cancel keeps it so.
  EXPECT_EQ(StoredNumber(store::kGeneralKey, "ImageSpeed"), before);
  EXPECT_EQ(StoredNumber(store::kGeneralKey, "PanSpeed"), 0u);
  EXPECT_EQ(StoredNumber(store::kGeneralKey, "StretchScr"), 1u);
  form_->BtnCancel.Click();
  EXPECT_EQ(form_->ModalResult, mrCancel);
  EXPECT_EQ(StoredNumber(store::kGeneralKey, "ImageSpeed"), before);
}

TEST_F(ConfigFormTest, TheGeneralPageReachesTheSettingsComponentAndThePreview) {
  SendMessageA(form_->PageControl.Handle(), WM_KEYDOWN, VK_LEFT, 0);  // to "General"
  EXPECT_EQ(form_->PageControl.TabIndex(), 0);
  EXPECT_TRUE(form_->GeneralTab.Visible());
  EXPECT_FALSE(form_->OptionsTab.Visible());
  // The preview on the hidden page keeps running.
  EXPECT_TRUE(Preview().WindowShown());
  // Mouse sensitivity "High".
  HWND combo = form_->ScrGeneral.MouseSensitivity.Handle();
  SendMessageA(combo, CB_SETCURSEL, mtHigh, 0);
  SendMessageA(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(combo));
  EXPECT_EQ(form_->ScrSettings.Options.MouseThreshold, MouseThresholdPixels(mtHigh));
  EXPECT_EQ(Preview().ScrSettings.Options.MouseThreshold, MouseThresholdPixels(mtHigh));
  // A corner clicked: top right, "start now".
  HWND screen = form_->ScrGeneral.Corners()->ScreenHandle();
  RECT r;
  GetClientRect(screen, &r);
  SendMessageA(screen, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(r.right - 3, 3));
  EXPECT_EQ(form_->ScrSettings.Options.MouseCorners, "-Y--");
  EXPECT_EQ(Preview().ScrSettings.Options.MouseCorners, "-Y--");
  // Wait 5 seconds.
  form_->ScrGeneral.WaitUnit.SetItemIndex(0);
  form_->ScrGeneral.WaitNumber.SetText("5");
  EXPECT_EQ(form_->ScrSettings.Options.PasswordDelay, 5);
  EXPECT_EQ(StoredNumber(kSavers, "Mouse Threshold"), 10u);
  EXPECT_EQ(StoredNumber(kSavers, "Password Delay"), 120u);
}

// The General page's labels take their letters, as Alt and the letter come through the dialog
// keys: "&Wait" to its number, its text selected whole; "&Mouse sensitivity" to its list.
TEST_F(ConfigFormTest, TheGeneralPagesLabelsLeadToTheirFields) {
  SendMessageW(form_->PageControl.Handle(), WM_KEYDOWN, VK_LEFT, 0);  // to "General"
  ASSERT_TRUE(form_->GeneralTab.Visible());
  SetForegroundWindow(form_->Handle());
  form_->ScrGeneral.WaitUnit.SetFocus();
  const struct {
    wchar_t letter;
    HWND field;
  } steps[] = {{L'w', form_->ScrGeneral.WaitNumber.Handle()}, {L'm', form_->ScrGeneral.MouseSensitivity.Handle()}};
  for (const auto& step : steps) {
    MSG msg{GetFocus(), WM_SYSCHAR, step.letter, 1 << 29};  // bit 29: Alt is down
    ASSERT_NE(msg.hwnd, nullptr);
    Application.Dispatch(msg);
    EXPECT_EQ(GetFocus(), step.field) << static_cast<char>(step.letter);
    if (step.field == form_->ScrGeneral.WaitNumber.Handle()) {
      const auto selection = static_cast<DWORD>(SendMessageW(step.field, EM_GETSEL, 0, 0));
      EXPECT_EQ(LOWORD(selection), 0);
      EXPECT_EQ(HIWORD(selection), form_->ScrGeneral.WaitNumber.Text().size());
    }
  }
}

// "Show pictures on every monitor" turned off reaches the dialog's settings at once and the
// registry at OK only.
TEST_F(ConfigFormTest, EveryMonitorTurnedOffIsStoredAtOk) {
  SendMessageW(form_->AllMonitors.Handle(), BM_CLICK, 0, 0);
  EXPECT_FALSE(form_->AllMonitors.Checked());
  EXPECT_FALSE(form_->ScrSettings.Extras<TExtras>()->Values.Slideshow.AllMonitors);
  EXPECT_EQ(StoredNumber(store::kGeneralKey, "AllMonitors"), 1u);  // as read
  form_->BtnOk.Click();
  EXPECT_EQ(StoredNumber(store::kGeneralKey, "AllMonitors"), 0u);
}

TEST_F(ConfigFormTest, OkWritesEverythingEvenUnchanged) {
  form_->BtnOk.Click();
  EXPECT_EQ(form_->ModalResult, mrOk);
  EXPECT_EQ(StoredNumber(store::kGeneralKey, "ImageSpeed"), 75u);
  EXPECT_EQ(StoredNumber(store::kGeneralKey, "PanSpeed"), 1u);  // the stored 0, as the bar shows it
  EXPECT_EQ(StoredNumber(store::kGeneralKey, "StretchScr"), 1u);
  EXPECT_EQ(StoredNumber(store::kGeneralKey, "ShowCaptions"), 0u);
  EXPECT_EQ(StoredNumber(store::kGeneralKey, "AllMonitors"), 1u);
  EXPECT_EQ(StoredNumber(kSavers, "Mouse Threshold"), 10u);
  EXPECT_EQ(StoredNumber(kSavers, "Password Delay"), 120u);
  EXPECT_TRUE(Stored(kSavers, "Mouse Corners"));
  EXPECT_FALSE(Stored(kSavers, "Mute Sound"));
  EXPECT_FALSE(Stored(kSavers, "Active Config"));
}

// A dialog made as the pack makes it: its preview started, not yet shown.
std::unique_ptr<TConfigForm> NewDialog() {
  auto form = std::make_unique<TConfigForm>(CurrentUserRegistry(), NewExtras);
  form->StartPreview([]() -> std::unique_ptr<TScrForm> {
    return std::make_unique<TSaverForm>(CurrentUserRegistry(), NewExtras);
  });
  return form;
}

TSaverForm& PreviewOf(TConfigForm& form) { return *static_cast<TSaverForm*>(form.Monitor->Saver()); }

TEST_F(ConfigFormTest, ThePreviewShowsItsFirstPictureAtOnceAndKeepsItWhenTheIntervalChanges) {
  // 16 minutes between images: the dialog's activation passes them on before the first tick.
  auto form = NewDialog();
  TSaverForm& preview = PreviewOf(*form);
  SendMessageA(form->Handle(), WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_TRUE(PumpUntil([&] { return preview.EntryIndex() == 0; }, 5000));
  EXPECT_EQ(preview.ImageTimer.Interval(), ImageSpeedMilliseconds(75));
  Press(form->TimeBar.Handle(), VK_HOME);
  EXPECT_EQ(preview.ImageTimer.Interval(), ImageSpeedMilliseconds(1));
  EXPECT_TRUE(preview.ImageTimer.Running());
  EXPECT_EQ(preview.EntryIndex(), 0);
}

TEST_F(ConfigFormTest, EveryWayOfEndingTheDialogStopsAPanningPreview) {
  PutEntries(CurrentUserRegistry(), store::ImageSetKey("Colours"), {"Pano=pano_wide_1"});
  struct Way {
    const char* name;
    std::function<void(TConfigForm&)> act;
    int result;
  };
  const Way ways[] = {
      {"OK", [](TConfigForm& f) { PostMessageA(f.BtnOk.Handle(), BM_CLICK, 0, 0); }, mrOk},
      {"Cancel", [](TConfigForm& f) { PostMessageA(f.BtnCancel.Handle(), BM_CLICK, 0, 0); }, mrCancel},
      {"Escape", [](TConfigForm& f) { PostMessageA(f.TimeBar.Handle(), WM_KEYDOWN, VK_ESCAPE, 0); }, mrCancel},
      {"the close box", [](TConfigForm& f) { PostMessageA(f.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }, mrCancel},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    auto form = NewDialog();
    TSaverForm& preview = PreviewOf(*form);
    bool acted = false;
    bool panning = false;
    int ticks = 0;
    TTimer act;
    act.OnTimer = [&] {
      // Once the panorama is on show, its pan runs inside the preview's tick (or, when it does
      // not come, after ten seconds, so that the test fails rather than waits for ever).
      if (acted || (preview.EntryIndex() != 0 && ++ticks < 200)) return;
      panning = preview.PanMarked() && !preview.ImageTimer.Enabled();
      acted = true;
      way.act(*form);
    };
    act.SetInterval(50);
    EXPECT_EQ(form->ShowModal(nullptr), way.result);
    act.SetEnabled(false);
    EXPECT_TRUE(acted);
    EXPECT_TRUE(panning);
    EXPECT_FALSE(preview.LastPanFinished());
  }
}

TEST_F(ConfigFormTest, OpensCentredOverItsOwnerOrElseOnTheWorkArea) {
  RECT work{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  HWND owner = CreateWindowExA(0, "STATIC", "owner", WS_POPUP | WS_VISIBLE, 40, 60, 500, 400, nullptr, nullptr,
                               nullptr, nullptr);
  struct Case {
    const char* what;
    HWND owner;
    RECT over;
  } const cases[] = {{"over its owner", owner, RECT{40, 60, 540, 460}}, {"without one", nullptr, work}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto form = NewDialog();
    RECT shown{};
    TTimer look;
    look.OnTimer = [&] {
      GetWindowRect(form->Handle(), &shown);
      form->ModalResult = mrCancel;
    };
    look.SetInterval(50);
    form->ShowModal(c.owner);
    look.SetEnabled(false);
    const int width = shown.right - shown.left;
    const int height = shown.bottom - shown.top;
    ASSERT_GT(width, 0);
    // Centred, to the pixel the halving leaves.
    EXPECT_LE(std::abs((shown.left + width / 2) - (c.over.left + c.over.right) / 2), 1);
    EXPECT_LE(std::abs((shown.top + height / 2) - (c.over.top + c.over.bottom) / 2), 1);
  }
  DestroyWindow(owner);
}

}  // namespace
}  // namespace lumivane
