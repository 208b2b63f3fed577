#include "ui/controls/tool_tip.h"

#include <commctrl.h>

#include "base/wide_text_win32.h"

namespace lumivane {

TToolTip::~TToolTip() {
  if (hwnd_ != nullptr) DestroyWindow(hwnd_);
}

void TToolTip::Create(HWND form) {
  form_ = form;
  hwnd_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, form, nullptr,
                          GetModuleHandleW(nullptr), nullptr);
}

void TToolTip::AddTool(HWND control, const std::string& text) {
  if (hwnd_ == nullptr) return;
  std::wstring wide = WideFromUtf8(text);
  TOOLINFOW info{};
  info.cbSize = sizeof info;
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = form_;
  info.uId = reinterpret_cast<UINT_PTR>(control);
  info.lpszText = wide.data();  // the tooltip keeps a copy
  SendMessageW(hwnd_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

std::string TToolTip::Text(HWND control) const {
  if (hwnd_ == nullptr) return {};
  // The tooltip copies up to INFOTIPSIZE characters, whatever size it is told.
  wchar_t buffer[INFOTIPSIZE] = {};
  TOOLINFOW info{};
  info.cbSize = sizeof info;
  info.hwnd = form_;
  info.uId = reinterpret_cast<UINT_PTR>(control);
  info.lpszText = buffer;
  SendMessageW(hwnd_, TTM_GETTEXTW, sizeof buffer / sizeof buffer[0], reinterpret_cast<LPARAM>(&info));
  return Utf8FromWide(buffer);
}

}  // namespace lumivane
