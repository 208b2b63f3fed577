// The questions that reading a folder asks the user before it does something big: downloading
// the photos that a cloud drive keeps online only, copying photos from another drive. Asked on the
// reading's own thread, answered by the program's window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace lumivane {

struct ImportQuestion {
  enum class Kind {
    DownloadOnlineOnly,  // Yes: read them, which downloads them; No: leave them out
    CopyPhotos,          // Yes: copy them; No: leave them out
    NoRoomForCopies,     // told, not asked: they are left out
  };
  Kind kind = Kind::CopyPhotos;
  int files = 0;
  std::uint64_t bytes = 0;
  std::uint64_t freeBytes = 0;  // NoRoomForCopies: what the picture root's drive has
};

// The answer: true for Yes. Without an asker, every answer is No: nothing big happens unasked.
using ImportAsker = std::function<bool(const ImportQuestion&)>;

// A size as the system's file windows show it: "850 KB", "12.4 MB", "3.1 GB".
std::string SizeText(std::uint64_t bytes);
// The question's text for the user.
std::string QuestionText(const ImportQuestion& question);
// Whether the question takes Yes or No (else it only tells).
bool IsYesNoQuestion(const ImportQuestion& question);

}  // namespace lumivane
