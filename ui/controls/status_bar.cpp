#include "ui/controls/status_bar.h"

#include <commctrl.h>

#include "base/wide_text_win32.h"
#include "ui/form.h"

namespace lumivane {

void TStatusBar::Prepare(CreateControlArgs& args) {
  args.className = STATUSCLASSNAMEA;
  args.style |= CCS_BOTTOM;
}

void TStatusBar::SetPanels(const std::vector<int>& widths) {
  std::vector<int> edges;
  int edge = 0;
  for (int width : widths) {
    edge = width < 0 ? -1 : edge + TForm::Scaled(width);
    edges.push_back(edge);
  }
  SendMessageW(Handle(), SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
}

void TStatusBar::SetPanelText(int panel, const std::string& text) {
  SendMessageW(Handle(), SB_SETTEXTW, static_cast<WPARAM>(panel), reinterpret_cast<LPARAM>(WideFromUtf8(text).c_str()));
}

bool TStatusBar::OnReflected(UINT message, WPARAM, LPARAM lParam, LRESULT& result) {
  if (message != WM_NOTIFY || reinterpret_cast<const NMHDR*>(lParam)->code != NM_DBLCLK) return false;
  if (OnDblClick) OnDblClick(static_cast<int>(reinterpret_cast<const NMMOUSE*>(lParam)->dwItemSpec));
  result = 0;
  return true;
}

std::string TStatusBar::PanelText(int panel) const {
  const LRESULT info = SendMessageW(Handle(), SB_GETTEXTLENGTHW, static_cast<WPARAM>(panel), 0);
  std::wstring text(static_cast<std::size_t>(LOWORD(info)) + 1, L'\0');
  SendMessageW(Handle(), SB_GETTEXTW, static_cast<WPARAM>(panel), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(LOWORD(info)));
  return Utf8FromWide(text);
}

}  // namespace lumivane
