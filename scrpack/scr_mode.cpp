#include "scrpack/scr_mode.h"

namespace lumivane {

namespace {
TScrMode g_mode = smNone;
}

TScrMode ScrMode() { return g_mode; }
void SetScrMode(TScrMode mode) { g_mode = mode; }

}  // namespace lumivane
