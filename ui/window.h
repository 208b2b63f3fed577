// A window of our own: its HWND and its behaviour. Each object answers its window's messages
// through the virtual WndProc; an error that escapes a message handler is shown in the
// application's exception box and the program carries on.
#pragma once

#include <windows.h>

#include <string>

namespace lumivane {

struct WindowArgs {
  std::string caption;
  DWORD style = WS_OVERLAPPEDWINDOW;
  DWORD exStyle = 0;
  int left = CW_USEDEFAULT;
  int top = CW_USEDEFAULT;
  int width = CW_USEDEFAULT;
  int height = CW_USEDEFAULT;
  HWND parent = nullptr;
};

class Window {
 public:
  Window() = default;
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  HWND Handle() const { return hwnd_; }
  bool Create(const WindowArgs& args);
  void Destroy();

  int ClientWidth() const;
  int ClientHeight() const;

 protected:
  // Messages not handled here go to DefWindowProc.
  virtual LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);
  // The window is going: the last message it gets.
  virtual void OnDestroyed() {}

 private:
  static LRESULT CALLBACK Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  HWND hwnd_ = nullptr;
};

}  // namespace lumivane
