// Whether the wallpaper is due: the days since the last change, counted as today (at midnight)
// minus the stored date and time, plus 1, truncated toward zero, exceed the period.
#pragma once

namespace lumivane {

int DaysCountedSinceChange(long long today, double lastChange);
bool WallpaperDue(long long today, double lastChange, int periodDays);

}  // namespace lumivane
