#include "scrpack/scr_general.h"

#include <cstdlib>

#include "ui/form.h"

namespace lumivane {

TScrGeneral::TScrGeneral() {
  Values.OnChange = [this](TScrGeneralModel*) {
    if (corners_) corners_->ShowCorners(Values.MouseCorners());
    if (OnChange) OnChange(this);
  };
}

TScrGeneral::~TScrGeneral() {
  corners_.reset();
  Destroy();
}

bool TScrGeneral::Create(HWND parent, int left, int top, bool agentRunning) {
  if (!TPanel::Create(parent, left, top, kWidth, kHeight, GetSysColor(COLOR_BTNFACE), false)) return false;
  const HWND self = Handle();
  corners_ = std::make_unique<TScrMonitor>(self, TForm::Scaled((kWidth - TScrMonitor::kWidth) / 2), TForm::Scaled(4));
  corners_->Use = smuCorners;
  corners_->OnCornerClick = [this](int corner) { Values.ClickCorner(corner); };
  CornerText.Create({.parent = self, .left = 8, .top = 178, .width = 341, .height = 42, .text = CornerTextFor(agentRunning)});

  Dismissing.Create({.parent = self, .left = 4, .top = 226, .width = 349, .height = 124,
                     .text = "Options for dismissing the screen saver"});
  MouseLabel.Create({.parent = self, .left = 16, .top = 252, .width = 110, .height = 16, .text = "&Mouse sensitivity"});
  MouseSensitivity.Create({.parent = self, .left = 130, .top = 248, .width = 210, .height = 120, .text = {}});
  for (const char* name : kMouseThresholdNames) MouseSensitivity.AddItem(name);
  MouseSensitivity.OnChange = [this] {
    if (!refreshing_) Values.SetMouseThreshold(static_cast<TMouseThreshold>(MouseSensitivity.ItemIndex()));
  };

  WaitLabel.Create({.parent = self, .left = 16, .top = 286, .width = 30, .height = 16, .text = "&Wait"});
  WaitNumber.DigitsOnly = true;
  WaitNumber.MaxLength = 3;
  WaitNumber.Create({.parent = self, .left = 48, .top = 282, .width = 40, .height = 22, .text = {}});
  WaitUpDown.Create({.parent = self, .left = 88, .top = 282, .width = 16, .height = 22, .text = {}});
  WaitUpDown.Attach(WaitNumber.Handle());
  WaitUpDown.SetRange(0, kMaxPasswordDelayNumber);
  WaitNumber.OnChange = [this] { DelayEdited(); };
  WaitUnit.Create({.parent = self, .left = 108, .top = 282, .width = 76, .height = 80, .text = {}});
  WaitUnit.AddItem("seconds");
  WaitUnit.AddItem("minutes");
  WaitUnit.OnChange = [this] { DelayEdited(); };
  WaitAfter.Create({.parent = self, .left = 190, .top = 286, .width = 158, .height = 16, .text = "before requiring a password"});

  Mute.Create({.parent = self, .left = 16, .top = 318, .width = 120, .height = 18, .visible = Values.MuteVisible(), .text = "M&ute"});
  Mute.OnClicked = [this] { Values.SetMuteSound(Mute.Checked()); };
  ActiveConfig.Create({.parent = self, .left = 150, .top = 318, .width = 190, .height = 18,
                       .visible = Values.ActiveConfigVisible(), .text = "&Disable active-configuration"});
  Dismissing.SendToBack();
  Refresh();
  return true;
}

void TScrGeneral::DelayEdited() {
  if (refreshing_) return;
  const std::string text = WaitNumber.Text();
  Values.SetPasswordDelay(text.empty() ? 0 : std::atoi(text.c_str()), WaitUnit.ItemIndex() == 1);
}

void TScrGeneral::Refresh() {
  if (Handle() == nullptr) return;
  refreshing_ = true;
  if (corners_) corners_->ShowCorners(Values.MouseCorners());
  MouseSensitivity.SetItemIndex(Values.MouseThreshold);
  const PasswordDelayShown delay = Values.PasswordDelayText();
  WaitUpDown.SetPosition(delay.number);
  WaitNumber.SetText(std::to_string(delay.number));
  WaitUnit.SetItemIndex(delay.minutes ? 1 : 0);
  Mute.SetChecked(Values.MuteSound());
  Mute.SetVisible(Values.MuteVisible());
  ActiveConfig.SetVisible(Values.ActiveConfigVisible());
  refreshing_ = false;
}

bool SystemAgentRunning() { return FindWindowW(L"SAGEWINDOWCLASS", nullptr) != nullptr; }

}  // namespace lumivane
