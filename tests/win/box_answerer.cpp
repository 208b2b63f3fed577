#include "win/box_answerer.h"

#include <windows.h>

namespace lumivane {

namespace {

struct Found {
  HWND box = nullptr;
};

BOOL CALLBACK FindBox(HWND window, LPARAM param) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  char className[16] = {};
  GetClassNameA(window, className, sizeof className);
  if (process == GetCurrentProcessId() && lstrcmpA(className, "#32770") == 0 && IsWindowVisible(window)) {
    reinterpret_cast<Found*>(param)->box = window;
    return FALSE;
  }
  return TRUE;
}

BOOL CALLBACK FindText(HWND child, LPARAM param) {
  char className[16] = {};
  GetClassNameA(child, className, sizeof className);
  char text[1024] = {};
  GetWindowTextA(child, text, sizeof text);
  if (lstrcmpiA(className, "Static") == 0 && text[0] != '\0') {
    *reinterpret_cast<std::string*>(param) = text;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

BoxAnswerer::BoxAnswerer() : thread_([this] { Watch(); }) {}

BoxAnswerer::~BoxAnswerer() {
  stop_ = true;
  thread_.join();
}

void BoxAnswerer::Watch() {
  while (!stop_) {
    Found found;
    EnumWindows(FindBox, reinterpret_cast<LPARAM>(&found));
    if (found.box != nullptr) {
      char title[256] = {};
      GetWindowTextA(found.box, title, sizeof title);
      title_ = title;
      EnumChildWindows(found.box, FindText, reinterpret_cast<LPARAM>(&text_));
      // Marked before the press: the box may close, and the test read the mark, before this
      // thread runs again.
      answered_ = true;
      PostMessageA(found.box, WM_COMMAND, IDOK, 0);
      return;
    }
    Sleep(20);
  }
}

}  // namespace lumivane
