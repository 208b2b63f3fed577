#include "ui/controls/status_bar.h"

#include <commctrl.h>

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
  SendMessageA(Handle(), SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
}

void TStatusBar::SetPanelText(int panel, const std::string& text) {
  SendMessageA(Handle(), SB_SETTEXTA, static_cast<WPARAM>(panel), reinterpret_cast<LPARAM>(text.c_str()));
}

std::string TStatusBar::PanelText(int panel) const {
  const LRESULT info = SendMessageA(Handle(), SB_GETTEXTLENGTHA, static_cast<WPARAM>(panel), 0);
  std::string text(static_cast<std::size_t>(LOWORD(info)) + 1, '\0');
  SendMessageA(Handle(), SB_GETTEXTA, static_cast<WPARAM>(panel), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(LOWORD(info)));
  return text;
}

}  // namespace lumivane
