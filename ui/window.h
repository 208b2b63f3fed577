// A window of our own, or a standard Windows control that we wrap: its HWND and its behaviour.
// Each object answers its window's messages through the virtual WndProc, from the first message
// of its creation (WM_NCCREATE) on. Standard controls are subclassed (SetWindowSubclass), so their
// own window procedure still runs behind ours. The notifications that a child sends its parent
// (WM_COMMAND, WM_NOTIFY, WM_HSCROLL, WM_DRAWITEM, WM_MEASUREITEM, WM_CTLCOLOR*) are handed back
// to the object that owns the child (OnReflected) before the parent sees them. An error that
// escapes a message handler is shown in the application's exception box and the program carries on.
// The windows are Unicode windows: texts are UTF-8 here and UTF-16 in every Win32 call beneath.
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
  // The parent of a child window, the owner of a top-level one.
  HWND parent = nullptr;
  HMENU menu = nullptr;  // a top-level window's menu bar, or a child's control id
  // Each kind of window has a class of its own, registered on first use with these styles.
  const char* className = "LumivaneWindow";
  UINT classStyle = CS_OWNDC | CS_DBLCLKS;
  HBRUSH background = nullptr;  // nullptr: the window paints its own background
  LPCSTR cursor = IDC_ARROW;  // a system cursor (IDC_...)
  HICON icon = nullptr;
};

class Window {
 public:
  Window() = default;
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  HWND Handle() const { return hwnd_; }
  // A window of one of our own classes.
  bool Create(const WindowArgs& args);
  // A window of a standard class (args.className such as "BUTTON"), subclassed to this object.
  bool CreateStandard(const WindowArgs& args);
  void Destroy();

  // The object behind a window of ours, or nullptr; nullptr for every window of another process.
  static Window* FromHandle(HWND hwnd);

  int ClientWidth() const;
  int ClientHeight() const;
  void SetBounds(int left, int top, int width, int height);
  bool Enabled() const;
  void SetEnabled(bool enabled);
  bool Visible() const;
  void SetVisible(bool visible);
  std::string Text() const;
  void SetText(const std::string& text);
  void Invalidate();
  // False when the window cannot take the focus (hidden, disabled, not yet shown).
  bool SetFocus();

 protected:
  // Messages not handled here go to the window's default handling.
  virtual LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam);
  // A notification of this window, sent to its parent; true when handled, with its result.
  virtual bool OnReflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  // The window is going: the last message it gets.
  virtual void OnDestroyed() {}
  // Another window's notifications are handed to this object too (a control's helper window,
  // such as a tool bar's tooltips).
  void AlsoAnswerFor(HWND other);
  // DefWindowProc for our own classes, the control's own procedure for a standard one.
  LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR id, DWORD_PTR self);
  static bool Reflect(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void Attach(HWND hwnd);
  void Detach();

  HWND hwnd_ = nullptr;
  bool subclassed_ = false;
  bool ownClass_ = false;  // a window of our own class, whose extra bytes hold this object
};

}  // namespace lumivane
