// A check-list box: a list box (owner-drawn, LBS_HASSTRINGS) with a check box per item. A click
// on an item's box or the space bar toggles its check and raises OnClickCheck; a change of the
// selection raises OnClick. The check marks are the items' data, kept by Windows.
//
// Automatic drag mode: a press on an item selects it, and once the pointer moves beyond the
// system's drag distance with the button held the item is dragged. While dragging, the cursor is
// the hand over a control that accepts the drop (its OnDragOver says so) and the no-drop cursor
// elsewhere, and over the list itself a line between the items shows where the drop lands; releasing the button over an accepting control raises its OnDragDrop with the point
// in its client pixels. Escape or a lost capture ends the drag with no drop. While dragging, the
// list takes every key (a form's dialog keys do not see them), and only Escape does something.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/controls/control.h"

namespace lumivane {

struct CheckListItem {
  std::string text;
  bool checked = false;
};

class TCheckListBox : public Control {
 public:
  void AddItem(const std::string& text, bool checked);
  // The list becomes these items. The first of them come at once (all of a short list), the
  // rest in slices of a few milliseconds each, the window answering between them; each slice
  // goes to the list's own procedure straight (see ListProc) and is drawn once. To the program
  // the list holds them all at once: Count, Item and Checked read an item still to come where it
  // waits, SetChecked changes it there, and the methods that add or move items add those still
  // to come first.
  void SetItems(std::vector<CheckListItem> items);
  // Items of the last SetItems still to come.
  bool Filling() const { return next_ < pending_.size(); }
  void ClearItems();
  int Count() const;
  std::string Item(int index) const;
  bool Checked(int index) const;
  void SetChecked(int index, bool checked);
  // The list's own move: the item's text goes to its new place, its check mark does not.
  void MoveItem(int from, int to);
  // -1 when nothing is selected.
  int ItemIndex() const;
  // Selects without raising OnClick, as a program's choice does.
  void SetItemIndex(int index);
  // The item under a point of the client area; below the last item: -1 when existingOnly, else
  // the number of items. Outside the client area: -1.
  int ItemAtPos(int x, int y, bool existingOnly) const;
  bool Dragging() const { return dragging_; }
  // While an item is dragged over the list: the item above which a line shows where the drop
  // lands (the number of items: below the last one); -1 for no line.
  int DropLine() const { return dropLine_; }

  std::function<void()> OnClick;
  std::function<void()> OnClickCheck;
  std::function<void()> OnDblClick;
  std::function<void(int x, int y)> OnMouseDown;
  std::function<void(int x, int y)> OnMouseMove;
  std::function<void()> OnMouseLeave;
  // Whether a drag from source may be dropped here.
  std::function<bool(Window* source, int x, int y)> OnDragOver;
  std::function<void(Window* source, int x, int y)> OnDragDrop;

 protected:
  void Prepare(CreateControlArgs& args) override;
  void Created() override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  // A message that only the list's own procedure answers (its items, their data), sent to it
  // past this object's subclass: each pass through the subclass asks the system for a window
  // property, a call into the window server under Wine, which a list of thousands of items would
  // pay for each one.
  LRESULT ListProc(UINT message, WPARAM wParam, LPARAM lParam) const;
  void AddNow(const std::string& text, bool checked) const;
  // Adds the items still to come for a few milliseconds; true when some are left.
  bool AddSlice() const;
  // Adds every item still to come.
  void FinishFill() const;
  // The item at index when it is still to be added, else nullptr.
  const CheckListItem* ToCome(int index) const;
  // The items in the list now, and a check mark read as it is, without adding those to come (for
  // drawing).
  int CountNow() const;
  bool CheckedNow(int index) const;
  void DrawItem(const DRAWITEMSTRUCT& item);
  void ToggleCheck(int index);
  void SelectionMaybeChanged();
  // The control under a screen point that accepts a drop from this one, with the point in its
  // client pixels.
  TCheckListBox* DropTargetAt(POINT screen, POINT& client) const;
  void EndDrag(bool drop, POINT screen);
  void SetDropLine(int index);
  // The item whose painting holds the drop line at index, and whether at its bottom edge.
  int DropLineItem(int index, bool& atBottom) const;

  // The items of the last SetItems and the next to add; a slice's message carries its fill.
  mutable std::vector<CheckListItem> pending_;
  mutable std::size_t next_ = 0;
  unsigned fill_ = 0;
  int lastSelection_ = -1;
  bool pressed_ = false;
  bool dragging_ = false;
  bool tracking_ = false;
  int dropLine_ = -1;
  POINT pressPoint_{};
};

}  // namespace lumivane
