// TScrGeneral: the pack's general-options panel of a configuration dialog, with its controls: the
// monitor whose corners are clicked through their states, the text about the corners, and the
// group "Options for dismissing the screen saver" with the mouse sensitivity and the delay before
// a password is required. "M&ute" and "&Disable active-configuration" stay hidden unless allowed.
// Its values and rules are the model's (scr_general_model.h); a change goes to the dialog's
// settings component, then to OnChange.
#pragma once

#include <functional>
#include <memory>

#include "scrpack/scr_general_model.h"
#include "scrpack/scr_monitor.h"
#include "ui/controls/check_box.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/edit.h"
#include "ui/controls/group_box.h"
#include "ui/controls/label.h"
#include "ui/controls/panel.h"
#include "ui/controls/up_down.h"

namespace lumivane {

class TScrGeneral : public TPanel {
 public:
  static constexpr int kWidth = 357;
  static constexpr int kHeight = 357;

  // Design values, as the model keeps them.
  TScrGeneral();
  ~TScrGeneral() override;
  // Makes the panel and its controls. agentRunning: whether the system agent that watches the
  // corners runs (SystemAgentRunning).
  bool Create(HWND parent, int left, int top, bool agentRunning);

  TScrGeneralModel Values;
  std::function<void(TScrGeneral* sender)> OnChange;

  // Shows the model's values in the controls.
  void Refresh();

  TScrMonitor* Corners() const { return corners_.get(); }
  TLabel CornerText;
  TGroupBox Dismissing;
  TLabel MouseLabel;
  TComboBox MouseSensitivity;
  TLabel WaitLabel;
  TEdit WaitNumber;
  TUpDown WaitUpDown;
  TComboBox WaitUnit;
  TLabel WaitAfter;
  TCheckBox Mute;
  TCheckBox ActiveConfig;

 private:
  void DelayEdited();
  std::unique_ptr<TScrMonitor> corners_;
  bool refreshing_ = false;
};

// Whether the system agent that starts or keeps off the screen saver at the corners is running:
// a window of its class "SAGEWINDOWCLASS" exists.
bool SystemAgentRunning();

}  // namespace lumivane
