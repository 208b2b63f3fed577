// The screen saver's idle time as the settings dialog shows it: whole minutes from 1 to 60.
#pragma once

#include <string>

namespace lumivane {

inline constexpr int kWaitMinutesMin = 1;
inline constexpr int kWaitMinutesMax = 60;

// The minutes shown for a time-out in seconds: truncated, then kept within 1..60.
int WaitMinutesShown(int timeoutSeconds);

// The minutes the dialog takes from the text of its edit box: the number when the text (blanks
// aside) is a number from 1 to 60, else the position the up-down had.
int WaitMinutesTyped(const std::string& text, int lastPosition);

}  // namespace lumivane
