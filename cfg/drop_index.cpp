#include "cfg/drop_index.h"

namespace lumivane {

std::optional<int> DropTarget(int dragIndex, int dropIndex) {
  int t = dropIndex;
  const int s = dragIndex;
  // Taking the picture out first moves every later item up by one.
  if (s >= 0 && t > 0 && s < t) t = t - 1;
  if (t >= 0 && s >= 0 && t != s) return t;
  return std::nullopt;
}

}  // namespace lumivane
