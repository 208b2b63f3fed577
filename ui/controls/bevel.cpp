#include "ui/controls/bevel.h"

namespace lumivane {

void TBevel::Prepare(CreateControlArgs& args) {
  args.className = "STATIC";
  args.style |= SS_ETCHEDHORZ;
}

}  // namespace lumivane
