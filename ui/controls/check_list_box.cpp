#include "ui/controls/check_list_box.h"

#include <windowsx.h>

#include <chrono>
#include <cstdlib>

#include "base/wide_text_win32.h"
#include "ui/form.h"
#include "ui/resources.h"

namespace lumivane {

namespace {
constexpr int kItemHeight = 13;  // as designed at 96 dpi
// The list's own message for the next slice of a fill.
constexpr UINT kFillSliceMessage = WM_APP + 0x4C42;
// How long a slice of a fill adds items: the window answers well within 100 ms.
constexpr std::chrono::milliseconds kFillSlice{10};
}

void TCheckListBox::Prepare(CreateControlArgs& args) {
  args.className = "LISTBOX";
  // The scroll bar is always there, disabled while every item shows: one that comes and goes
  // changes the list's frame, which costs a large fill its longest pause.
  args.style |= WS_TABSTOP | WS_VSCROLL | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT |
                LBS_DISABLENOSCROLL;
  args.exStyle |= WS_EX_CLIENTEDGE;
}

void TCheckListBox::Created() {
  SendMessageW(Handle(), LB_SETITEMHEIGHT, 0, TForm::Scaled(kItemHeight));
}

LRESULT TCheckListBox::ListProc(UINT message, WPARAM wParam, LPARAM lParam) const {
  const auto proc = reinterpret_cast<WNDPROC>(GetClassLongPtrW(Handle(), GCLP_WNDPROC));
  if (proc == nullptr) return SendMessageW(Handle(), message, wParam, lParam);
  return CallWindowProcW(proc, Handle(), message, wParam, lParam);
}

void TCheckListBox::AddNow(const std::string& text, bool checked) const {
  const std::wstring wide = WideFromUtf8(text);
  const LRESULT index = ListProc(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
  if (index >= 0) ListProc(LB_SETITEMDATA, static_cast<WPARAM>(index), checked ? 1 : 0);
}

void TCheckListBox::AddItem(const std::string& text, bool checked) {
  FinishFill();
  AddNow(text, checked);
}

void TCheckListBox::SetItems(std::vector<CheckListItem> items) {
  ClearItems();
  std::size_t characters = 0;
  for (const CheckListItem& item : items) characters += item.text.size() + 1;
  ListProc(LB_INITSTORAGE, items.size(), characters * sizeof(wchar_t));
  pending_ = std::move(items);
  next_ = 0;
  ++fill_;
  if (AddSlice()) PostMessageW(Handle(), kFillSliceMessage, fill_, 0);
}

bool TCheckListBox::AddSlice() const {
  if (!Filling()) return false;
  const auto end = std::chrono::steady_clock::now() + kFillSlice;
  // Each item added to a list that draws itself would redraw the list and its scroll bar: the
  // slice is drawn once, at its end.
  SendMessageW(Handle(), WM_SETREDRAW, FALSE, 0);
  const bool first = next_ == 0;
  do {
    for (int i = 0; i < 32 && Filling(); ++i, ++next_) AddNow(pending_[next_].text, pending_[next_].checked);
  } while (Filling() && std::chrono::steady_clock::now() < end);
  SendMessageW(Handle(), WM_SETREDRAW, TRUE, 0);
  InvalidateRect(Handle(), nullptr, first ? TRUE : FALSE);
  if (Filling()) return true;
  pending_.clear();
  pending_.shrink_to_fit();
  next_ = 0;
  return false;
}

void TCheckListBox::FinishFill() const {
  while (AddSlice()) {
  }
}

void TCheckListBox::ClearItems() {
  pending_.clear();
  next_ = 0;
  SendMessageW(Handle(), LB_RESETCONTENT, 0, 0);
  lastSelection_ = -1;
}

int TCheckListBox::Count() const { return Filling() ? static_cast<int>(pending_.size()) : CountNow(); }

int TCheckListBox::CountNow() const { return static_cast<int>(ListProc(LB_GETCOUNT, 0, 0)); }

// An item still to come is read where it waits: the first of thousands is read at once, without
// the rest added first.
const CheckListItem* TCheckListBox::ToCome(int index) const {
  if (!Filling() || index < static_cast<int>(next_) || index >= static_cast<int>(pending_.size())) return nullptr;
  return &pending_[static_cast<std::size_t>(index)];
}

std::string TCheckListBox::Item(int index) const {
  if (const CheckListItem* item = ToCome(index)) return item->text;
  return ListItemText(Handle(), LB_GETTEXTLEN, LB_GETTEXT, index);
}

bool TCheckListBox::Checked(int index) const {
  if (const CheckListItem* item = ToCome(index)) return item->checked;
  return CheckedNow(index);
}

bool TCheckListBox::CheckedNow(int index) const {
  const LRESULT data = ListProc(LB_GETITEMDATA, static_cast<WPARAM>(index), 0);
  return data != LB_ERR && data != 0;
}

void TCheckListBox::SetChecked(int index, bool checked) {
  if (index < 0 || index >= Count()) return;
  if (ToCome(index) != nullptr) {
    pending_[static_cast<std::size_t>(index)].checked = checked;  // added with it
    return;
  }
  SendMessageW(Handle(), LB_SETITEMDATA, static_cast<WPARAM>(index), checked ? 1 : 0);
  RECT r;
  if (SendMessageW(Handle(), LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r)) != LB_ERR) {
    InvalidateRect(Handle(), &r, FALSE);
  }
}

void TCheckListBox::MoveItem(int from, int to) {
  FinishFill();
  const int n = Count();
  if (from < 0 || from >= n || to < 0 || to >= n || from == to) return;
  const std::wstring text = ListItemWideText(Handle(), LB_GETTEXTLEN, LB_GETTEXT, from);
  const int selected = ItemIndex();
  SendMessageW(Handle(), LB_DELETESTRING, static_cast<WPARAM>(from), 0);
  SendMessageW(Handle(), LB_INSERTSTRING, static_cast<WPARAM>(to), reinterpret_cast<LPARAM>(text.c_str()));
  SendMessageW(Handle(), LB_SETITEMDATA, static_cast<WPARAM>(to), 0);
  if (selected == from) SetItemIndex(to);
}

int TCheckListBox::ItemIndex() const { return static_cast<int>(SendMessageW(Handle(), LB_GETCURSEL, 0, 0)); }

void TCheckListBox::SetItemIndex(int index) {
  if (index >= CountNow()) FinishFill();
  SendMessageW(Handle(), LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  lastSelection_ = ItemIndex();
}

int TCheckListBox::ItemAtPos(int x, int y, bool existingOnly) const {
  RECT client;
  GetClientRect(Handle(), &client);
  if (x < client.left || x >= client.right || y < client.top || y >= client.bottom) return -1;
  const int n = CountNow();  // the items on show
  const int top = static_cast<int>(SendMessageW(Handle(), LB_GETTOPINDEX, 0, 0));
  const int height = static_cast<int>(SendMessageW(Handle(), LB_GETITEMHEIGHT, 0, 0));
  const int index = height > 0 ? top + y / height : n;
  if (index < n) return index;
  return existingOnly ? -1 : n;
}

void TCheckListBox::ToggleCheck(int index) {
  if (index < 0 || index >= Count()) return;
  SetChecked(index, !Checked(index));
  if (OnClickCheck) OnClickCheck();
}

void TCheckListBox::SelectionMaybeChanged() {
  const int now = ItemIndex();
  if (now == lastSelection_) return;
  lastSelection_ = now;
  if (OnClick) OnClick();
}

void TCheckListBox::DrawItem(const DRAWITEMSTRUCT& item) {
  HDC dc = item.hDC;
  RECT r = item.rcItem;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  FillRect(dc, &r, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  if (item.itemID == static_cast<UINT>(-1)) {
    if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &r);
    return;
  }
  const int index = static_cast<int>(item.itemID);
  const int height = r.bottom - r.top;
  RECT box{r.left + 1, r.top, r.left + 1 + height, r.bottom};
  // The box sits on the window colour even when the item is selected.
  FillRect(dc, &box, GetSysColorBrush(COLOR_WINDOW));
  RECT mark = box;
  InflateRect(&mark, -1, -1);
  DrawFrameControl(dc, &mark, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_FLAT | (CheckedNow(index) ? DFCS_CHECKED : 0));
  RECT text{box.right + 2, r.top, r.right, r.bottom};
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  const std::wstring label = ListItemWideText(Handle(), LB_GETTEXTLEN, LB_GETTEXT, index);
  DrawTextW(dc, label.c_str(), static_cast<int>(label.size()), &text,
            DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  if (item.itemState & ODS_FOCUS) {
    RECT focus{box.right + 1, r.top, r.right, r.bottom};
    DrawFocusRect(dc, &focus);
  }
  bool atBottom = false;
  if (dropLine_ >= 0 && DropLineItem(dropLine_, atBottom) == index) {
    const RECT line{r.left, atBottom ? r.bottom - 2 : r.top, r.right, atBottom ? r.bottom : r.top + 2};
    FillRect(dc, &line, GetSysColorBrush(COLOR_WINDOWTEXT));
  }
}

int TCheckListBox::DropLineItem(int index, bool& atBottom) const {
  const int n = CountNow();
  atBottom = index >= n;
  return atBottom ? n - 1 : index;
}

void TCheckListBox::SetDropLine(int index) {
  if (index == dropLine_) return;
  for (const int line : {dropLine_, index}) {
    bool atBottom = false;
    const int item = line >= 0 ? DropLineItem(line, atBottom) : -1;
    RECT r;
    if (item >= 0 && SendMessageW(Handle(), LB_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&r)) != LB_ERR) {
      InvalidateRect(Handle(), &r, FALSE);
    }
  }
  dropLine_ = index;
}

TCheckListBox* TCheckListBox::DropTargetAt(POINT screen, POINT& client) const {
  HWND under = WindowFromPoint(screen);
  // Over the source itself the answer is known without asking the screen.
  RECT own;
  GetWindowRect(Handle(), &own);
  if (PtInRect(&own, screen)) under = Handle();
  auto* target = dynamic_cast<TCheckListBox*>(FromHandle(under));
  if (target == nullptr || !target->OnDragOver) return nullptr;
  client = screen;
  ScreenToClient(target->Handle(), &client);
  if (!target->OnDragOver(const_cast<TCheckListBox*>(this), client.x, client.y)) return nullptr;
  return target;
}

void TCheckListBox::EndDrag(bool drop, POINT screen) {
  dragging_ = false;
  SetDropLine(-1);
  pressed_ = false;
  if (GetCapture() == Handle()) ReleaseCapture();
  if (!drop) return;
  POINT client{};
  if (TCheckListBox* target = DropTargetAt(screen, client)) {
    if (target->OnDragDrop) target->OnDragDrop(this, client.x, client.y);
  }
}

LRESULT TCheckListBox::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kFillSliceMessage:
      // A slice of the last fill; one of an earlier fill has nothing left to add.
      if (wParam == fill_ && AddSlice()) PostMessageW(Handle(), kFillSliceMessage, fill_, 0);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      const int x = GET_X_LPARAM(lParam);
      const int y = GET_Y_LPARAM(lParam);
      const int index = ItemAtPos(x, y, true);
      const int box = static_cast<int>(SendMessageW(Handle(), LB_GETITEMHEIGHT, 0, 0)) + 1;
      const LRESULT result = DefaultProc(message, wParam, lParam);  // selects, focuses, captures
      SelectionMaybeChanged();
      if (OnMouseDown) OnMouseDown(x, y);
      if (index >= 0 && x < box) {
        ToggleCheck(index);
      } else if (message == WM_LBUTTONDOWN && index >= 0) {
        pressed_ = true;
        pressPoint_ = POINT{x, y};
      }
      return result;
    }
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      if (OnMouseDown) OnMouseDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      break;
    case WM_MOUSEMOVE: {
      const int x = GET_X_LPARAM(lParam);
      const int y = GET_Y_LPARAM(lParam);
      if (pressed_ && !dragging_ && (wParam & MK_LBUTTON) != 0 &&
          (std::abs(x - pressPoint_.x) > GetSystemMetrics(SM_CXDRAG) ||
           std::abs(y - pressPoint_.y) > GetSystemMetrics(SM_CYDRAG))) {
        dragging_ = true;
        SetCapture(Handle());
      }
      if (dragging_) {
        POINT screen{x, y};
        ClientToScreen(Handle(), &screen);
        POINT client{};
        const TCheckListBox* target = DropTargetAt(screen, client);
        SetCursor(LoadCursorW(nullptr, WideResourceName(target != nullptr ? IDC_HAND : IDC_NO).get()));
        SetDropLine(target == this ? ItemAtPos(client.x, client.y, false) : -1);
        return 0;  // the list must not move its selection along with the pointer
      }
      if (pressed_) return 0;
      if (!tracking_) {
        TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, Handle(), 0};
        tracking_ = TrackMouseEvent(&track) != FALSE;
      }
      if (OnMouseMove) OnMouseMove(x, y);
      break;
    }
    case WM_MOUSELEAVE:
      tracking_ = false;
      if (OnMouseLeave) OnMouseLeave();
      break;
    case WM_LBUTTONUP: {
      const bool wasDragging = dragging_;
      POINT screen{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      ClientToScreen(Handle(), &screen);
      pressed_ = false;
      const LRESULT result = DefaultProc(message, wParam, lParam);  // the list lets go of the mouse
      SelectionMaybeChanged();
      if (wasDragging) EndDrag(true, screen);
      return result;
    }
    case WM_CAPTURECHANGED:
      if (dragging_ && reinterpret_cast<HWND>(lParam) != Handle()) EndDrag(false, POINT{});
      break;
    case WM_SETCURSOR:
      if (dragging_) return TRUE;
      break;
    case WM_GETDLGCODE:
      // While dragging, every key is the list's: the form's dialog keys must not turn Escape into
      // Cancel or Tab into a move of the focus before the list sees it.
      if (dragging_) return DLGC_WANTALLKEYS | Control::WndProc(message, wParam, lParam);
      break;
    case WM_KEYDOWN:
      if (dragging_) {
        if (wParam == VK_ESCAPE) EndDrag(false, POINT{});
        return 0;  // no other key moves the selection under a drag
      }
      if (wParam == VK_SPACE) {
        ToggleCheck(ItemIndex());
        return 0;
      }
      break;
    case WM_CHAR:
      if (dragging_ || wParam == ' ') return 0;  // the space bar ticks; it does not search the list
      break;
    default:
      break;
  }
  return Control::WndProc(message, wParam, lParam);
}

bool TCheckListBox::OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  switch (message) {
    case WM_DRAWITEM:
      DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      result = TRUE;
      return true;
    case WM_MEASUREITEM:
      reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = static_cast<UINT>(TForm::Scaled(kItemHeight));
      result = TRUE;
      return true;
    case WM_COMMAND:
      if (HIWORD(wParam) == LBN_SELCHANGE) {
        SelectionMaybeChanged();
      } else if (HIWORD(wParam) == LBN_DBLCLK) {
        if (OnDblClick) OnDblClick();
      } else {
        return false;
      }
      result = 0;
      return true;
    default:
      return false;
  }
}

}  // namespace lumivane
