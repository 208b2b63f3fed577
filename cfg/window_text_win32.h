// The program's texts are UTF-8; these show and take them in the windows and boxes through the
// system's UTF-16 calls, so that a folder or set name in any script shows as it is, whatever the
// system's code page.
#pragma once

#include <windows.h>

#include <string>

namespace lumivane {

// A window's text, and setting it.
std::string WindowTextUtf8(HWND window);
void SetWindowTextUtf8(HWND window, const std::string& text);
// MessageBoxW with UTF-8 texts.
int MessageBoxUtf8(HWND owner, const std::string& text, const std::string& caption, UINT type);

}  // namespace lumivane
