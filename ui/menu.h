// Menus: a menu bar or a pop-up menu, its items with their click handlers, and item enabling.
// Each item gets a command id of its own; a form hands the menu commands it receives to
// TMenuItem::Dispatch.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lumivane {

class TMenuItem {
 public:
  TMenuItem(HMENU menu, std::string caption, std::function<void()> onClick);
  ~TMenuItem();
  TMenuItem(const TMenuItem&) = delete;
  TMenuItem& operator=(const TMenuItem&) = delete;

  UINT Command() const { return id_; }
  const std::string& Caption() const { return caption_; }
  bool Enabled() const;
  void SetEnabled(bool enabled);
  // Runs the item's handler, as a click does.
  void Click();

  // Runs the handler of the item with this command id; false when no item has it.
  static bool Dispatch(UINT command);

  std::function<void()> OnClick;

 private:
  HMENU menu_;
  UINT id_;
  std::string caption_;
};

class TMenu {
 public:
  enum Kind { Bar, Popup };
  explicit TMenu(Kind kind);
  ~TMenu();
  TMenu(const TMenu&) = delete;
  TMenu& operator=(const TMenu&) = delete;

  HMENU Handle() const { return menu_; }
  // A submenu ("&File"), owned by this menu.
  TMenu& AddSubmenu(const std::string& caption);
  TMenuItem& AddItem(const std::string& caption, std::function<void()> onClick);
  void AddSeparator();
  // A menu bar handed to a window belongs to the window from then on.
  void AttachedToWindow() { attached_ = true; }

  // Shows a pop-up menu at a screen point and runs the chosen item. A menu switched off opens
  // nothing.
  bool AutoPopup = true;
  void PopupAt(HWND owner, int screenX, int screenY);

 private:
  HMENU menu_;
  bool attached_ = false;
  std::vector<std::unique_ptr<TMenu>> submenus_;
  std::vector<std::unique_ptr<TMenuItem>> items_;
};

}  // namespace lumivane
