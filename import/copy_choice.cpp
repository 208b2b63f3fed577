#include "import/copy_choice.h"

namespace lumivane {

CopyChoice ChooseCopying(std::uint64_t bytes, std::optional<std::uint64_t> freeBytes) {
  if (bytes == 0) return CopyChoice::Copy;
  if (freeBytes && (*freeBytes < kFreeBytesKept || bytes > *freeBytes - kFreeBytesKept)) {
    return CopyChoice::DoesNotFit;
  }
  return bytes > kCopyWithoutAskingBytes ? CopyChoice::AskFirst : CopyChoice::Copy;
}

}  // namespace lumivane
