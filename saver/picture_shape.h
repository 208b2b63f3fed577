// The shape of an entry's picture for choosing monitors: from its header alone, upright (after its
// EXIF orientation), without decoding a pixel. A picture that cannot be read counts as landscape:
// it shows black wherever it goes.
#pragma once

#include <string>

#include "saver/monitor_picks.h"

namespace lumivane {

Shape PictureShape(const std::string& path);

}  // namespace lumivane
