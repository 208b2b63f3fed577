// How a program draws on a screen of other than 96 dots per inch, declared before its first
// window. The configuration program takes the system's DPI and scales its designed layout by
// DPI/96; the screen saver takes each monitor's own, so that a full-screen picture is drawn at
// the screen's own pixels instead of being stretched by the system.
#pragma once

namespace lumivane {

enum class TDpiAwareness { System, PerMonitor };

// The best form of it that this Windows offers.
void DeclareDpiAwareness(TDpiAwareness awareness);

}  // namespace lumivane
