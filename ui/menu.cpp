#include "ui/menu.h"

#include <map>

#include "base/wide_text_win32.h"

namespace lumivane {

namespace {

std::map<UINT, TMenuItem*>& Items() {
  static std::map<UINT, TMenuItem*> items;
  return items;
}

UINT NextCommand() {
  static UINT next = 0x1000;  // clear of the dialog ids IDOK, IDCANCEL and the control ids
  return next++;
}

}  // namespace

TMenuItem::TMenuItem(HMENU menu, std::string caption, std::function<void()> onClick)
    : OnClick(std::move(onClick)), menu_(menu), id_(NextCommand()), caption_(std::move(caption)) {
  AppendMenuW(menu_, MF_STRING, id_, WideFromUtf8(caption_).c_str());
  Items()[id_] = this;
}

TMenuItem::~TMenuItem() { Items().erase(id_); }

bool TMenuItem::Enabled() const {
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_STATE;
  if (!GetMenuItemInfoW(menu_, id_, FALSE, &info)) return false;
  return (info.fState & MFS_DISABLED) == 0;
}

void TMenuItem::SetEnabled(bool enabled) {
  EnableMenuItem(menu_, id_, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

void TMenuItem::Click() {
  if (Enabled() && OnClick) OnClick();
}

bool TMenuItem::Dispatch(UINT command) {
  const auto it = Items().find(command);
  if (it == Items().end()) return false;
  it->second->Click();
  return true;
}

TMenu::TMenu(Kind kind) : menu_(kind == Bar ? CreateMenu() : CreatePopupMenu()) {}

TMenu::~TMenu() {
  items_.clear();
  // Submenus are destroyed with the menu that holds them; a bar given to a window goes with it.
  for (auto& sub : submenus_) sub->attached_ = true;
  if (!attached_ && menu_ != nullptr) DestroyMenu(menu_);
}

TMenu& TMenu::AddSubmenu(const std::string& caption) {
  submenus_.push_back(std::make_unique<TMenu>(Popup));
  TMenu& sub = *submenus_.back();
  AppendMenuW(menu_, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(sub.menu_), WideFromUtf8(caption).c_str());
  return sub;
}

TMenuItem& TMenu::AddItem(const std::string& caption, std::function<void()> onClick) {
  items_.push_back(std::make_unique<TMenuItem>(menu_, caption, std::move(onClick)));
  return *items_.back();
}

void TMenu::AddSeparator() { AppendMenuW(menu_, MF_SEPARATOR, 0, nullptr); }

void TMenu::PopupAt(HWND owner, int screenX, int screenY) {
  if (!AutoPopup) return;
  const UINT command = static_cast<UINT>(TrackPopupMenu(menu_, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN,
                                                        screenX, screenY, 0, owner, nullptr));
  if (command != 0) TMenuItem::Dispatch(command);
}

}  // namespace lumivane
