#include "scrpack/scr_allowed.h"

namespace lumivane {

namespace {
TScrAllowed g_allowed;
}

TScrAllowed ScrAllowed() { return g_allowed; }
void SetScrAllowed(const TScrAllowed& allowed) { g_allowed = allowed; }

}  // namespace lumivane
