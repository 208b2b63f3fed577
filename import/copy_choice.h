// Copies of photos: a photo whose own name cannot serve as a file part needs a second name below
// the picture root, and where no link can give it one (the photo is on another drive, a memory
// card, a share), only a copy can. Copies take room on the picture root's drive, so none is made
// where it does not fit, and the user is asked before more than a few megabytes are copied.
#pragma once

#include <cstdint>
#include <optional>

namespace lumivane {

// Up to this much is copied without a question.
inline constexpr std::uint64_t kCopyWithoutAskingBytes = 10ull * 1024 * 1024;
// Copies never leave less than this free on the drive.
inline constexpr std::uint64_t kFreeBytesKept = 256ull * 1024 * 1024;

enum class CopyChoice {
  Copy,        // small enough to copy at once
  AskFirst,    // the user decides
  DoesNotFit,  // the drive has no room for them: nothing is copied
};

// What to do with copies of bytes in all, on a drive with freeBytes available (nothing when that
// cannot be told: then the copy itself finds out, and stops cleanly).
CopyChoice ChooseCopying(std::uint64_t bytes, std::optional<std::uint64_t> freeBytes);

}  // namespace lumivane
