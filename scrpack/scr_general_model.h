// TScrGeneralModel: the pack's general-options panel of a configuration dialog, as values and rules;
// the dialog's controls show them and pass the user's edits in. It holds the hot corners (each
// clicked through none, "start now" and "never start"), the mouse sensitivity, the delay before
// a password is required, and the two options that stay hidden while the control component does
// not allow them (muting, active configuration).
//
// A change goes first to the dialog's settings component, which copies the panel's values
// (sccGeneralOptions for the saver windows that the dialog passes it on to), and then to the form's
// OnChange. ConnectScrGeneral ties a panel to its settings component that way.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "scrpack/scr_general_options.h"

namespace lumivane {

class TScrSettings;

enum TMouseThreshold { mtHigh, mtNormal, mtLow, mtIgnore };

// The choices of "&Mouse sensitivity", in the order of TMouseThreshold.
inline constexpr std::array<const char*, 4> kMouseThresholdNames = {"High", "Normal", "Low",
                                                                     "Ignore mouse movement"};
// How far the mouse may move, in pixels, before the saver closes: 4, 10, 50, or never.
int MouseThresholdPixels(TMouseThreshold choice);
// The choice that a stored distance shows as: the nearest one.
TMouseThreshold MouseThresholdOf(int pixels);

// "&Wait" n "seconds" or "minutes" "before requiring a password": whole minutes show as
// minutes, anything else as seconds.
struct PasswordDelayShown {
  int number = 0;
  bool minutes = false;
  bool operator==(const PasswordDelayShown&) const = default;
};
PasswordDelayShown ShowPasswordDelay(int seconds);
int PasswordDelaySeconds(int number, bool minutes);
inline constexpr int kMaxPasswordDelayNumber = 999;

// A hot corner's next state when it is clicked: "-" (none), "Y" (start now), "N" (never start).
char NextCornerState(char state);

// The text over the monitor picture: how to use the corners, or, when the system agent that
// watches the corners is not running, that it must be.
std::string CornerTextFor(bool agentRunning);
inline constexpr const char* kCornersText =
    "You can display the screen saver immediately, or prevent it from appearing at all, by moving the mouse "
    "pointer to a corner on the screen. Click the corners you want to use.";
inline constexpr const char* kNoAgentText =
    "The system agent must be active in order for you to display the screen saver immediately by moving the "
    "mouse pointer to a corner on the screen.";

class TScrGeneralModel {
 public:
  // Design values.
  TMouseThreshold MouseThreshold = mtNormal;
  int PasswordDelay = 30;  // seconds
  bool DisableActiveConfig = true;
  bool AllowMute = false;
  std::function<void(TScrGeneralModel* sender)> OnChange;

  // The values as the settings component holds them, and back.
  void Load(const TScrGeneralOptions& options);
  void Store(TScrGeneralOptions& options) const;

  // The user's edits; each one that changes something is a change.
  void ClickCorner(int corner);  // 0 top left, 1 top right, 2 bottom right, 3 bottom left
  void SetMouseThreshold(TMouseThreshold choice);
  void SetPasswordDelay(int number, bool minutes);
  void SetMuteSound(bool mute);

  const std::string& MouseCorners() const { return corners_; }
  char Corner(int corner) const;
  int MouseThresholdDistance() const { return thresholdPixels_; }
  PasswordDelayShown PasswordDelayText() const { return ShowPasswordDelay(PasswordDelay); }
  bool MuteSound() const { return mute_; }
  bool MuteVisible() const { return AllowMute; }
  bool ActiveConfigVisible() const { return !DisableActiveConfig; }

  // Set by the dialog: what happens before OnChange (the settings component copies the values).
  std::function<void(TScrGeneralModel* sender)> BeforeChange;

 private:
  void Changed();

  std::string corners_ = "----";
  int thresholdPixels_ = MouseThresholdPixels(mtNormal);
  bool mute_ = true;
  bool activeConfig_ = false;
};

// The panel shows the settings component's values; each change of the panel is copied into them
// before the panel's OnChange runs.
void ConnectScrGeneral(TScrGeneralModel& panel, TScrSettings& settings);

}  // namespace lumivane
