#include "about_form.h"

namespace lumivane {

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(HWND owner) {
  AboutBox = this;
  Color = GetSysColor(COLOR_BTNFACE);
  HideOnClose = true;
  DialogKeys = true;
  TFont font;
  font.Name = InstalledFontName({"MS Sans Serif", "Microsoft Sans Serif", "Tahoma", "Liberation Sans"});
  SetControlFont(font);
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  RECT frame{0, 0, Scaled(360), Scaled(120)};
  AdjustWindowRectEx(&frame, style, FALSE, WS_EX_DLGMODALFRAME);
  WindowArgs args;
  args.className = "TAboutBox";
  args.caption = "About";
  args.style = style;
  args.exStyle = WS_EX_DLGMODALFRAME;
  args.parent = owner;
  args.width = frame.right - frame.left;
  args.height = frame.bottom - frame.top;
  args.left = (GetSystemMetrics(SM_CXSCREEN) - args.width) / 2;
  args.top = (GetSystemMetrics(SM_CYSCREEN) - args.height) / 2;
  CreateForm(args);
  OkBtn.IsDefault = true;
  OkBtn.Create({.parent = Handle(), .left = 275, .top = 85, .width = 75, .height = 25, .id = IDOK, .text = "OK"});
  OkBtn.OnClicked = [this] { ModalResult = mrOk; };
  OnDefaultKey = [this] { OkBtn.Click(); };
  OnCancelKey = [this] { ModalResult = mrCancel; };
}

}  // namespace lumivane
