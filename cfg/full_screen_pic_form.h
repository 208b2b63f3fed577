// TFullScreenPic: the picture on show alone on a black screen, fitted to the screen by the
// preview's rule, until the user clicks it.
#pragma once

#include <string>

#include "ui/controls/image.h"
#include "ui/form.h"

namespace lumivane {

class TFullScreenPic : public TForm {
 public:
  explicit TFullScreenPic(HWND owner);
  ~TFullScreenPic() override;

  // Sets PicturePath and shows the viewer modally.
  void ShowPicture(const std::string& path);
  void FormActivate();
  void ImageClick();

  std::string PicturePath;
  TImage Image;
};

extern TFullScreenPic* FullScreenPic;

}  // namespace lumivane
