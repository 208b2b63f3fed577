// The saver's configuration dialog in this process, on a fresh HKEY_CURRENT_USER, driven by what
// a user's input sends its controls.
#include "f_config.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstring>

#include "current_user_override.h"
#include "encodings.h"
#include "f_saver.h"
#include "message_wait.h"
#include "registry_win32.h"
#include "store_fixture.h"
#include "store_layout.h"
#include "test_files.h"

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

TEST_F(ConfigFormTest, OkWritesEverythingEvenUnchanged) {
  form_->BtnOk.Click();
  EXPECT_EQ(form_->ModalResult, mrOk);
  EXPECT_EQ(StoredNumber(store::kGeneralKey, "ImageSpeed"), 75u);
  EXPECT_EQ(StoredNumber(store::kGeneralKey, "PanSpeed"), 1u);  // the stored 0, as the bar shows it
  EXPECT_EQ(StoredNumber(store::kGeneralKey, "StretchScr"), 1u);
  EXPECT_EQ(StoredNumber(store::kGeneralKey, "ShowCaptions"), 0u);
  EXPECT_EQ(StoredNumber(kSavers, "Mouse Threshold"), 10u);
  EXPECT_EQ(StoredNumber(kSavers, "Password Delay"), 120u);
  EXPECT_TRUE(Stored(kSavers, "Mouse Corners"));
  EXPECT_FALSE(Stored(kSavers, "Mute Sound"));
  EXPECT_FALSE(Stored(kSavers, "Active Config"));
}

}  // namespace
}  // namespace lumivane
