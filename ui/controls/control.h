// The base of the wrapped standard controls: a control is made from a plain struct of
// arguments, is its HWND plus behaviour, and raises plain callbacks. Windows keeps the state
// (text, check marks, items, positions); the object asks Windows for it.
#pragma once

#include <windows.h>

#include <string>

#include "ui/window.h"

namespace lumivane {

struct CreateControlArgs {
  HWND parent = nullptr;
  const char* className = nullptr;  // set by each control
  DWORD style = 0;                  // added to WS_CHILD (and WS_VISIBLE when visible)
  DWORD exStyle = 0;
  // Position and size in the parent's client pixels, as designed at 96 dpi; scaled to the
  // system's DPI when the control is made.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int id = 0;
  bool visible = true;
  HFONT font = nullptr;  // nullptr: the parent form's control font
  std::string text;
};

class Control : public Window {
 public:
  bool Create(CreateControlArgs args);
  int Id() const { return GetDlgCtrlID(Handle()); }

 protected:
  // Fills in the class name and the styles of the kind of control.
  virtual void Prepare(CreateControlArgs&) {}
  // The control exists: set-up that needs its window.
  virtual void Created() {}
};

// The text of a list's item, asked with the list's length and text messages (LB_GETTEXTLEN and
// LB_GETTEXT, or CB_GETLBTEXTLEN and CB_GETLBTEXT) in UTF-16; empty when there is no such item.
std::wstring ListItemWideText(HWND list, UINT lengthMessage, UINT textMessage, int index);
// The same in UTF-8.
std::string ListItemText(HWND list, UINT lengthMessage, UINT textMessage, int index);

// A control id of its own for each control of the program.
int NextControlId();

// The arguments of a child window of our own class, at a place designed at 96 dpi, with a
// control id of its own.
WindowArgs ChildWindowArgs(HWND parent, const char* className, int left, int top, int width, int height);

// Fills a rectangle of a device context with one colour.
void FillSolid(HDC dc, const RECT& rect, COLORREF color);

}  // namespace lumivane
