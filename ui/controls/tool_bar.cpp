#include "ui/controls/tool_bar.h"

#include <commctrl.h>

#include <cstring>

#include "base/wide_text_win32.h"

#include "ui/form.h"

namespace lumivane {

bool TToolButton::Enabled() const {
  return SendMessageW(bar_.Handle(), TB_ISBUTTONENABLED, static_cast<WPARAM>(command_), 0) != 0;
}

void TToolButton::SetEnabled(bool enabled) {
  SendMessageW(bar_.Handle(), TB_ENABLEBUTTON, static_cast<WPARAM>(command_), MAKELPARAM(enabled ? TRUE : FALSE, 0));
}

void TToolButton::Click() {
  if (Enabled() && OnClick) OnClick();
}

void TToolBar::Prepare(CreateControlArgs& args) {
  args.className = TOOLBARCLASSNAMEA;
  args.style |= TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
}

void TToolBar::Created() {
  SendMessageW(Handle(), TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  // The tooltips' requests for their texts reach the bar's owner through the tooltip window.
  AlsoAnswerFor(reinterpret_cast<HWND>(SendMessageW(Handle(), TB_GETTOOLTIPS, 0, 0)));
}

void TToolBar::SetImages(const TImageList& images) {
  SendMessageW(Handle(), TB_SETBITMAPSIZE, 0, MAKELPARAM(images.Width(), images.Height()));
  SendMessageW(Handle(), TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images.Handle()));
}

void TToolBar::SetButtonSize(int width, int height) {
  SendMessageW(Handle(), TB_SETBUTTONSIZE, 0, MAKELPARAM(TForm::Scaled(width), TForm::Scaled(height)));
}

TToolButton& TToolBar::AddButton(int image, const std::string& hint, std::function<void()> onClick) {
  buttons_.push_back(std::make_unique<TToolButton>(*this, NextControlId(), hint, std::move(onClick)));
  TBBUTTON button{};
  button.iBitmap = image;
  button.idCommand = buttons_.back()->Command();
  button.fsState = TBSTATE_ENABLED;
  button.fsStyle = BTNS_BUTTON;
  button.iString = -1;
  SendMessageW(Handle(), TB_ADDBUTTONSW, 1, reinterpret_cast<LPARAM>(&button));
  return *buttons_.back();
}

void TToolBar::AddSeparator() {
  TBBUTTON button{};
  button.fsStyle = BTNS_SEP;
  button.iString = -1;
  SendMessageW(Handle(), TB_ADDBUTTONSW, 1, reinterpret_cast<LPARAM>(&button));
}

int TToolBar::ButtonCount() const { return static_cast<int>(SendMessageW(Handle(), TB_BUTTONCOUNT, 0, 0)); }

RECT TToolBar::ItemRect(int index) const {
  RECT r{};
  SendMessageW(Handle(), TB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
  return r;
}

TToolButton* TToolBar::Find(int command) const {
  for (const auto& button : buttons_) {
    if (button->Command() == command) return button.get();
  }
  return nullptr;
}

bool TToolBar::OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_COMMAND) {
    TToolButton* button = Find(LOWORD(wParam));
    if (button == nullptr) return false;
    button->Click();
    result = 0;
    return true;
  }
  if (message == WM_NOTIFY) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    // The windows are Unicode windows (they answer WM_NOTIFYFORMAT so), so the tooltips ask in UTF-16.
    if (header->code == TTN_GETDISPINFOW) {
      auto* info = reinterpret_cast<NMTTDISPINFOW*>(lParam);
      if (TToolButton* button = Find(static_cast<int>(header->idFrom))) {
        lstrcpynW(info->szText, WideFromUtf8(button->Hint()).c_str(),
                  static_cast<int>(sizeof info->szText / sizeof info->szText[0]));
        info->lpszText = info->szText;
        info->hinst = nullptr;
      }
      result = 0;
      return true;
    }
  }
  return false;
}

}  // namespace lumivane
