#include "cfg/full_screen_pic_form.h"

#include "cfg/draw_fitted.h"

namespace lumivane {

TFullScreenPic* FullScreenPic = nullptr;

TFullScreenPic::TFullScreenPic(HWND owner) {
  FullScreenPic = this;
  Color = RGB(0, 0, 0);
  HideOnClose = true;
  WindowArgs args;
  args.className = "TFullScreenPic";
  args.caption = "Lumivane";  // the name Alt+Tab shows
  args.style = WS_POPUP | WS_CLIPCHILDREN;
  args.parent = owner;
  args.left = 0;
  args.top = 0;
  args.width = GetSystemMetrics(SM_CXSCREEN);
  args.height = GetSystemMetrics(SM_CYSCREEN);
  CreateForm(args);
  // Maximised: covering the screen whenever it is shown.
  Image.Create(Handle(), 0, 0, 0, 0);
  Image.SetBounds(0, 0, ClientWidth(), ClientHeight());
  Image.OnClick = [this] { ImageClick(); };
  OnActivate = [this] { FormActivate(); };
}

TFullScreenPic::~TFullScreenPic() {
  if (FullScreenPic == this) FullScreenPic = nullptr;
}

void TFullScreenPic::ShowPicture(const std::string& path) {
  PicturePath = path;
  SetWindowPos(Handle(), HWND_TOP, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
               SWP_NOACTIVATE);
  Image.SetBounds(0, 0, ClientWidth(), ClientHeight());
  ShowModal();
}

void TFullScreenPic::FormActivate() { DrawFitted(Image, PicturePath); }

void TFullScreenPic::ImageClick() { ModalResult = mrOk; }

}  // namespace lumivane
