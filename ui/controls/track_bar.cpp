#include "ui/controls/track_bar.h"

#include <commctrl.h>

namespace lumivane {

void TTrackBar::Prepare(CreateControlArgs& args) {
  args.className = TRACKBAR_CLASSA;
  args.style |= WS_TABSTOP | TBS_HORZ | TBS_BOTTOM | TBS_AUTOTICKS;
}

void TTrackBar::SetRange(int min, int max) {
  SendMessageW(Handle(), TBM_SETRANGEMIN, FALSE, min);
  SendMessageW(Handle(), TBM_SETRANGEMAX, TRUE, max);
  SendMessageW(Handle(), TBM_SETTICFREQ, 1, 0);
  SendMessageW(Handle(), TBM_SETPAGESIZE, 0, 1);
  last_ = Position();
}

int TTrackBar::Min() const { return static_cast<int>(SendMessageW(Handle(), TBM_GETRANGEMIN, 0, 0)); }
int TTrackBar::Max() const { return static_cast<int>(SendMessageW(Handle(), TBM_GETRANGEMAX, 0, 0)); }
int TTrackBar::Position() const { return static_cast<int>(SendMessageW(Handle(), TBM_GETPOS, 0, 0)); }

void TTrackBar::SetPosition(int position) {
  SendMessageW(Handle(), TBM_SETPOS, TRUE, position);
  const int now = Position();
  if (now != last_) {
    last_ = now;
    if (OnChange) OnChange();
  }
}

bool TTrackBar::OnReflected(UINT message, WPARAM, LPARAM, LRESULT& result) {
  if (message != WM_HSCROLL) return false;
  const int now = Position();
  if (now != last_) {
    last_ = now;
    if (OnChange) OnChange();
  }
  result = 0;
  return true;
}

}  // namespace lumivane
