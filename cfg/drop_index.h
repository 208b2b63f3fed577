// Where a picture dragged in the picture list goes: it ends directly above the item it is
// dropped on, or last when dropped below the last item.
#pragma once

#include <optional>

namespace lumivane {

// dragIndex: the item pressed at the start (-1 for none); dropIndex: the item under the drop
// point, the number of items below the last one, -1 outside the list. The index the picture
// moves to, or nothing when the drop moves nothing.
std::optional<int> DropTarget(int dragIndex, int dropIndex);

}  // namespace lumivane
