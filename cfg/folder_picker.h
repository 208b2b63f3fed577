// The system's folder picker.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace lumivane {

// Asks the user for a folder, starting at initial when it names one; the chosen folder's path
// (UTF-8), or nothing when the user cancelled.
std::optional<std::string> PickFolder(HWND owner, const std::string& title, const std::string& initial);

}  // namespace lumivane
