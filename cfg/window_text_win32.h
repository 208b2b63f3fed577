// The program's texts are UTF-8; these show and take them in the system's UTF-16 calls, so that a
// folder or set name in any script shows as it is, whatever the system's code page.
#pragma once

#include <windows.h>

#include <string>

namespace lumivane {

std::wstring WideText(const std::string& utf8);
std::string Utf8Text(const std::wstring& wide);
// A window's text, and setting it.
std::string WindowTextUtf8(HWND window);
void SetWindowTextUtf8(HWND window, const std::string& text);
// MessageBoxW with UTF-8 texts.
int MessageBoxUtf8(HWND owner, const std::string& text, const std::string& caption, UINT type);

}  // namespace lumivane
