// Answers the next message box with a caption from another thread, as a user would press one of
// its buttons, so that a test can go through a modal question.
#pragma once

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>

#include "base/wide_text_win32.h"

namespace lumivane {

class DialogAnswer {
 public:
  // Presses the button (IDOK, IDCANCEL, ...) of the first dialog window titled caption (UTF-8) that shows
  // within a few seconds.
  DialogAnswer(const std::string& caption, int button) : caption_(WideFromUtf8(caption)), button_(button) {
    thread_ = std::thread([this] { Run(); });
  }
  ~DialogAnswer() {
    stop_ = true;
    thread_.join();
  }
  DialogAnswer(const DialogAnswer&) = delete;
  DialogAnswer& operator=(const DialogAnswer&) = delete;

  bool Answered() const { return answered_; }
  // The text of the box that was answered, in UTF-8.
  std::string Text() const { return text_; }

 private:
  void Run() {
    for (int i = 0; i < 500 && !stop_; ++i) {
      if (HWND box = FindWindowW(L"#32770", caption_.c_str())) {
        wchar_t text[1024] = {};
        for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
          wchar_t cls[32] = {};
          GetClassNameW(child, cls, 32);
          if (lstrcmpiW(cls, L"Static") == 0 && GetWindowTextW(child, text, 1024) > 0) break;
        }
        text_ = Utf8FromWide(text);
        answered_ = true;
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(button_, BN_CLICKED), 0);
        return;
      }
      Sleep(20);
    }
  }

  std::wstring caption_;
  int button_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> answered_{false};
  std::string text_;
  std::thread thread_;
};

}  // namespace lumivane
