#include "ui/controls/tool_tip.h"

#include <commctrl.h>

namespace lumivane {

TToolTip::~TToolTip() {
  if (hwnd_ != nullptr) DestroyWindow(hwnd_);
}

void TToolTip::Create(HWND form) {
  form_ = form;
  hwnd_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, form, nullptr,
                          GetModuleHandleA(nullptr), nullptr);
}

void TToolTip::AddTool(HWND control, const std::string& text) {
  if (hwnd_ == nullptr) return;
  TOOLINFOA info{};
  info.cbSize = sizeof info;
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = form_;
  info.uId = reinterpret_cast<UINT_PTR>(control);
  info.lpszText = const_cast<char*>(text.c_str());
  SendMessageA(hwnd_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info));
}

std::string TToolTip::Text(HWND control) const {
  if (hwnd_ == nullptr) return {};
  char buffer[256] = {};
  TOOLINFOA info{};
  info.cbSize = sizeof info;
  info.hwnd = form_;
  info.uId = reinterpret_cast<UINT_PTR>(control);
  info.lpszText = buffer;
  SendMessageA(hwnd_, TTM_GETTEXTA, sizeof buffer, reinterpret_cast<LPARAM>(&info));
  return buffer;
}

}  // namespace lumivane
