#include "cfg/about_form.h"

#include "ui/placement.h"

#include "cfg/execute.h"
#include "cfg/web_addresses.h"

namespace lumivane {

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(HWND owner) {
  AboutBox = this;
  HideOnClose = true;
  DialogKeys = true;
  SetControlFont(DialogFont());
  WindowArgs args;
  args.className = "TAboutBox";
  args.caption = "About";
  args.style = WS_POPUP | WS_CLIPCHILDREN;
  args.exStyle = WS_EX_CONTROLPARENT;
  args.parent = owner;
  args.width = Scaled(400);
  args.height = Scaled(300);
  const POINT at = CentredOnWorkArea(args.width, args.height);
  args.left = at.x;
  args.top = at.y;
  CreateForm(args);
  Hints.Create(Handle());

  // The link areas lie over the picture: they are made first, so that they are above it.
  WebLink.Transparent = true;
  WebLink.Cursor = IDC_HAND;
  WebLink.Create({.parent = Handle(), .left = 157, .top = 148, .width = 126, .height = 13, .text = " "});
  WebLink.OnClick = [this] { WebLinkClick(); };
  Hints.AddTool(WebLink.Handle(), "Visit the Lumivane Website");
  LicencesLink.Transparent = true;
  LicencesLink.Cursor = IDC_HAND;
  LicencesLink.Create({.parent = Handle(), .left = 190, .top = 166, .width = 60, .height = 13, .text = " "});
  LicencesLink.OnClick = [this] { LicencesLinkClick(); };
  Hints.AddTool(LicencesLink.Handle(), "Licences and Third-Party Notices");
  Image1.Create(Handle(), 0, 0, 400, 300);
  Image1.Stretch = true;
  auto picture = std::make_unique<TBitmap>();
  if (picture->LoadFromResource("ABOUT")) Image1.SetPicture(std::move(picture));
  Image1.OnClick = [this] { Image1Click(); };
  // Outside the client area, never seen: it makes Enter close the box.
  Button1.IsDefault = true;
  Button1.Create({.parent = Handle(), .left = 104, .top = 303, .width = 75, .height = 25, .text = "Button1"});
  Button1.OnClicked = [this] { ModalResult = mrOk; };
  OnDefaultKey = [this] { Button1.Click(); };
}

TAboutBox::~TAboutBox() {
  if (AboutBox == this) AboutBox = nullptr;
}

void TAboutBox::Image1Click() { ModalResult = mrOk; }

void TAboutBox::WebLinkClick() { ShowWebPage(kMakerWebAddress); }

void TAboutBox::LicencesLinkClick() { ShowNotices(Handle()); }

}  // namespace lumivane
