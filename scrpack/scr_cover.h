// TScrCover: a black window of the full-screen saver over one monitor other than the primary
// screen, so that no monitor keeps showing the desktop while the saver runs. The mouse cursor is
// hidden over it, and input on it closes the saver as input on the saver's own window does.
#pragma once

#include "scrpack/scr_form.h"
#include "scrpack/scr_monitors.h"
#include "ui/form.h"

namespace lumivane {

class TScrCover : public TForm {
 public:
  TScrCover(const ScrRect& area, TScrForm& saver);
  ~TScrCover() override;

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  TScrForm& saver_;
};

// The monitors of the system, the primary screen among them.
std::vector<ScrRect> SystemMonitors();

}  // namespace lumivane
