#include "ui/controls/progress_bar.h"

#include <commctrl.h>

namespace lumivane {

void TProgressBar::Prepare(CreateControlArgs& args) {
  args.className = PROGRESS_CLASSA;
  args.style |= PBS_SMOOTH;
}

void TProgressBar::SetProgress(int done, int total) {
  SendMessageW(Handle(), PBM_SETRANGE32, 0, total > 0 ? total : 1);
  SendMessageW(Handle(), PBM_SETPOS, static_cast<WPARAM>(total > 0 ? done : 0), 0);
}

int TProgressBar::Position() const { return static_cast<int>(SendMessageW(Handle(), PBM_GETPOS, 0, 0)); }

int TProgressBar::Max() const { return static_cast<int>(SendMessageW(Handle(), PBM_GETRANGE, FALSE, 0)); }

}  // namespace lumivane
