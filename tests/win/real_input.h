// Real input for end-to-end tests: the mouse and keyboard driven through the X server with
// xdotool, as a user's hands drive them, so that capture, focus, activation and double-clicks
// happen as they do on a desktop. And the questions a test asks Windows about another process's
// windows while it waits for them.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace lumivane {

// Runs xdotool with these arguments (its commands, chained) and waits until it has ended; false
// when it could not run.
bool Xdotool(const std::string& arguments);

// Waits until the X server gives the keyboard to the window with that title; false when it does
// not within a generous timeout.
bool WaitForKeyboard(const std::string& title);

// A visible top-level window of the process with that class, or nullptr.
HWND VisibleWindowOf(DWORD process, const char* className);
// A child window of that class, or nullptr.
HWND ChildOf(HWND parent, const char* className);
// Waits for done() with a generous timeout (a loaded machine is slow; scaled, see wait_scale.h);
// true when it came.
bool WaitUntil(const std::function<bool()>& done, DWORD timeoutMs = 20000);
// The centre of a list box's item, in screen pixels.
POINT ListItemCentre(HWND list, int index);
// The centre of a window, in screen pixels.
POINT CentreOf(HWND window);
// xdotool's words for a point.
std::string At(POINT p);

}  // namespace lumivane
