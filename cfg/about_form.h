// TAboutBox: the about picture alone, borderless and centred, with link areas over the maker's
// web address and over "Licences", which opens the third parties' notices beside the program. A
// click on the picture or Enter closes it; Escape does nothing.
#pragma once

#include "ui/controls/button.h"
#include "ui/controls/image.h"
#include "ui/controls/label.h"
#include "ui/controls/tool_tip.h"
#include "ui/form.h"

namespace lumivane {

class TAboutBox : public TForm {
 public:
  explicit TAboutBox(HWND owner);
  ~TAboutBox() override;

  void Image1Click();
  void WebLinkClick();
  void LicencesLinkClick();

  TImage Image1;
  TLabel WebLink;
  TLabel LicencesLink;
  TButton Button1;
  TToolTip Hints;
};

extern TAboutBox* AboutBox;

}  // namespace lumivane
