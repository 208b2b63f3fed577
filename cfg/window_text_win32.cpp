#include "cfg/utf8_text_win32.h"

#include "base/wide_text_win32.h"

namespace lumivane {

std::wstring WideText(const std::string& utf8) { return WideFromUtf8(utf8); }

std::string Utf8Text(const std::wstring& wide) { return Utf8FromWide(wide); }

std::string WindowTextUtf8(HWND window) {
  const int length = GetWindowTextLengthW(window);
  if (length <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(length) + 1, L'\0');
  const int got = GetWindowTextW(window, wide.data(), length + 1);
  wide.resize(static_cast<std::size_t>(got > 0 ? got : 0));
  return Utf8Text(wide);
}

void SetWindowTextUtf8(HWND window, const std::string& text) { SetWindowTextW(window, WideText(text).c_str()); }

int MessageBoxUtf8(HWND owner, const std::string& text, const std::string& caption, UINT type) {
  return MessageBoxW(owner, WideText(text).c_str(), WideText(caption).c_str(), type);
}

}  // namespace lumivane
