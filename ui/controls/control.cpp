#include "ui/controls/control.h"

#include "base/wide_text_win32.h"
#include "ui/form.h"

namespace lumivane {

std::wstring ListItemWideText(HWND list, UINT lengthMessage, UINT textMessage, int index) {
  const LRESULT length = SendMessageW(list, lengthMessage, static_cast<WPARAM>(index), 0);
  if (length < 0) return {};  // LB_ERR and CB_ERR
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT copied = SendMessageW(list, textMessage, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(copied >= 0 && copied <= length ? copied : 0));
  return text;
}

std::string ListItemText(HWND list, UINT lengthMessage, UINT textMessage, int index) {
  return Utf8FromWide(ListItemWideText(list, lengthMessage, textMessage, index));
}

int NextControlId() {
  static int next = 100;  // clear of IDOK and IDCANCEL
  return next++;
}

WindowArgs ChildWindowArgs(HWND parent, const char* className, int left, int top, int width, int height) {
  WindowArgs args;
  args.className = className;
  args.classStyle = CS_DBLCLKS;
  args.style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  args.left = TForm::Scaled(left);
  args.top = TForm::Scaled(top);
  args.width = TForm::Scaled(width);
  args.height = TForm::Scaled(height);
  args.parent = parent;
  args.menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(NextControlId()));
  return args;
}

void FillSolid(HDC dc, const RECT& rect, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

bool Control::Create(CreateControlArgs args) {
  Prepare(args);
  if (args.id == 0) args.id = NextControlId();
  WindowArgs w;
  w.className = args.className;
  w.caption = args.text;
  // Overlapping controls (a label reaching into another's area) paint only where they are on top.
  w.style = WS_CHILD | WS_CLIPSIBLINGS | (args.visible ? WS_VISIBLE : 0) | args.style;
  w.exStyle = args.exStyle;
  w.left = TForm::Scaled(args.left);
  w.top = TForm::Scaled(args.top);
  w.width = TForm::Scaled(args.width);
  w.height = TForm::Scaled(args.height);
  w.parent = args.parent;
  w.menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(args.id));
  if (!CreateStandard(w)) return false;
  HFONT font = args.font;
  if (font == nullptr) {
    if (auto* form = dynamic_cast<TForm*>(FromHandle(GetAncestor(args.parent, GA_ROOT)))) font = form->ControlFont();
  }
  if (font != nullptr) SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  Created();
  return true;
}

}  // namespace lumivane
