#include "scrpack/scr_general_model.h"

#include <algorithm>

#include "scrpack/scr_settings.h"

namespace lumivane {

namespace {
constexpr int kNever = 999999;  // farther than any screen reaches
bool ValidCorner(char c) { return c == '-' || c == 'Y' || c == 'N'; }
}  // namespace

int MouseThresholdPixels(TMouseThreshold choice) {
  switch (choice) {
    case mtHigh:
      return 4;
    case mtNormal:
      return 10;
    case mtLow:
      return 50;
    case mtIgnore:
    default:
      return kNever;
  }
}

TMouseThreshold MouseThresholdOf(int pixels) {
  if (pixels >= kNever) return mtIgnore;
  if (pixels <= 6) return mtHigh;
  if (pixels <= 30) return mtNormal;
  return mtLow;
}

PasswordDelayShown ShowPasswordDelay(int seconds) {
  if (seconds < 0) seconds = 0;
  if (seconds >= 60 && seconds % 60 == 0) return {seconds / 60, true};
  return {seconds, false};
}

int PasswordDelaySeconds(int number, bool minutes) {
  number = std::clamp(number, 0, kMaxPasswordDelayNumber);
  return minutes ? number * 60 : number;
}

char NextCornerState(char state) {
  switch (state) {
    case '-':
      return 'Y';
    case 'Y':
      return 'N';
    default:
      return '-';
  }
}

std::string CornerTextFor(bool agentRunning) { return agentRunning ? kCornersText : kNoAgentText; }

char TScrGeneralModel::Corner(int corner) const {
  if (corner < 0 || corner >= static_cast<int>(corners_.size())) return '-';
  return ValidCorner(corners_[static_cast<std::size_t>(corner)]) ? corners_[static_cast<std::size_t>(corner)] : '-';
}

void TScrGeneralModel::Load(const TScrGeneralOptions& options) {
  // The stored text is kept as it is until a corner is clicked.
  corners_ = options.MouseCorners;
  thresholdPixels_ = options.MouseThreshold;
  MouseThreshold = MouseThresholdOf(options.MouseThreshold);
  PasswordDelay = options.PasswordDelay;
  mute_ = options.MuteSound;
  activeConfig_ = options.ActiveConfig;
}

void TScrGeneralModel::Store(TScrGeneralOptions& options) const {
  options.MouseCorners = corners_;
  options.MouseThreshold = thresholdPixels_;
  options.PasswordDelay = PasswordDelay;
  if (AllowMute) options.MuteSound = mute_;
}

void TScrGeneralModel::ClickCorner(int corner) {
  if (corner < 0 || corner > 3) return;
  // Four corners of known states: a stored text of another shape counts its unknown corners as none.
  std::string corners(4, '-');
  for (int i = 0; i < 4; ++i) corners[static_cast<std::size_t>(i)] = Corner(i);
  corners[static_cast<std::size_t>(corner)] = NextCornerState(corners[static_cast<std::size_t>(corner)]);
  corners_ = corners;
  Changed();
}

void TScrGeneralModel::SetMouseThreshold(TMouseThreshold choice) {
  if (choice < mtHigh || choice > mtIgnore) return;
  if (choice == MouseThreshold && thresholdPixels_ == MouseThresholdPixels(choice)) return;
  MouseThreshold = choice;
  thresholdPixels_ = MouseThresholdPixels(choice);
  Changed();
}

void TScrGeneralModel::SetPasswordDelay(int number, bool minutes) {
  const int seconds = PasswordDelaySeconds(number, minutes);
  if (seconds == PasswordDelay) return;
  PasswordDelay = seconds;
  Changed();
}

void TScrGeneralModel::SetMuteSound(bool mute) {
  if (!AllowMute || mute == mute_) return;
  mute_ = mute;
  Changed();
}

void TScrGeneralModel::Changed() {
  if (BeforeChange) BeforeChange(this);
  if (OnChange) OnChange(this);
}

void ConnectScrGeneral(TScrGeneralModel& panel, TScrSettings& settings) {
  panel.Load(settings.Options);
  panel.BeforeChange = [&settings](TScrGeneralModel* sender) {
    sender->Store(settings.Options);
    // The settings component tells its own listeners, as any settings component that gets
    // a change of the general options does.
    settings.NotifyChange(&settings, sccGeneralOptions, nullptr);
  };
}

}  // namespace lumivane
