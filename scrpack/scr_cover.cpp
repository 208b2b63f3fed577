#include "scrpack/scr_cover.h"

namespace lumivane {

TScrCover::TScrCover(const ScrRect& area, TScrForm& saver) : saver_(saver) {
  Color = RGB(0, 0, 0);
  WindowArgs args;
  args.caption = "ScrCover";
  args.style = WS_POPUP;
  args.exStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
  args.left = area.left;
  args.top = area.top;
  args.width = area.right - area.left;
  args.height = area.bottom - area.top;
  CreateForm(args);
}

TScrCover::~TScrCover() { Destroy(); }

LRESULT TScrCover::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (saver_.ClosesOn(message)) {
    saver_.Close();
    return 0;
  }
  switch (message) {
    case WM_SETCURSOR:
      SetCursor(nullptr);
      return TRUE;
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;  // the saver keeps the keyboard
    default:
      return TForm::WndProc(message, wParam, lParam);
  }
}

namespace {
BOOL CALLBACK AddMonitor(HMONITOR, HDC, LPRECT rect, LPARAM list) {
  reinterpret_cast<std::vector<ScrRect>*>(list)->push_back(ScrRect{rect->left, rect->top, rect->right, rect->bottom});
  return TRUE;
}
}  // namespace

std::vector<ScrRect> SystemMonitors() {
  std::vector<ScrRect> monitors;
  EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}

}  // namespace lumivane
