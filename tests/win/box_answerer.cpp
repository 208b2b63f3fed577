#include "win/box_answerer.h"

#include <windows.h>

#include "base/wide_text_win32.h"

namespace lumivane {

namespace {

struct Found {
  HWND box = nullptr;
};

BOOL CALLBACK FindBox(HWND window, LPARAM param) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  wchar_t className[16] = {};
  GetClassNameW(window, className, sizeof className / sizeof className[0]);
  if (process == GetCurrentProcessId() && lstrcmpW(className, L"#32770") == 0 && IsWindowVisible(window)) {
    reinterpret_cast<Found*>(param)->box = window;
    return FALSE;
  }
  return TRUE;
}

std::wstring WideWindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

BOOL CALLBACK FindText(HWND child, LPARAM param) {
  wchar_t className[16] = {};
  GetClassNameW(child, className, sizeof className / sizeof className[0]);
  const std::wstring text = WideWindowText(child);
  if (lstrcmpiW(className, L"Static") == 0 && !text.empty()) {
    *reinterpret_cast<std::wstring*>(param) = text;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

std::string BoxAnswerer::Title() const { return Utf8FromWide(title_); }

std::string BoxAnswerer::Text() const { return Utf8FromWide(text_); }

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
      title_ = WideWindowText(found.box);
      EnumChildWindows(found.box, FindText, reinterpret_cast<LPARAM>(&text_));
      // Marked before the press: the box may close, and the test read the mark, before this
      // thread runs again.
      answered_ = true;
      PostMessageW(found.box, WM_COMMAND, IDOK, 0);
      return;
    }
    Sleep(20);
  }
}

}  // namespace lumivane
