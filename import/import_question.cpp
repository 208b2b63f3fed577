/*
 * Turns an import question into the English text shown to the user. QuestionText picks the wording
 * by the question's kind and fills it with a photo count from Photos and sizes from SizeText.
 * Everything is computed from the arguments, so the functions can be called in any order and from
 * any thread.
 */
#include "import/import_question.h"

#include <cstdio>

namespace lumivane {

namespace {

std::string Photos(int files) { return std::to_string(files) + (files == 1 ? " photo" : " photos"); }

}  // namespace

std::string SizeText(std::uint64_t bytes) {
  const char* const units[] = {"KB", "MB", "GB", "TB"};
  double value = static_cast<double>(bytes) / 1024.0;
  int unit = 0;
  // Moves up a unit at 1000, not 1024, so 1000 KB becomes 1000 / 1024 = 0.98 and reads "1.0 MB".
  // TB is the last unit, so larger values just grow there.
  while (value >= 1000.0 && unit < 3) {
    value /= 1024.0;
    ++unit;
  }
  char text[32];
  if (unit == 0) {
    // Anything from 1 to 1023 bytes reads "1 KB"; only zero bytes give "0 KB".
    std::snprintf(text, sizeof text, "%.0f KB", value < 1.0 && bytes > 0 ? 1.0 : value);
  } else {
    std::snprintf(text, sizeof text, value < 100.0 ? "%.1f %s" : "%.0f %s", value, units[unit]);
  }
  return text;
}

std::string QuestionText(const ImportQuestion& question) {
  const std::string photos = Photos(question.files);
  const std::string size = SizeText(question.bytes);
  // Chooses the singular verbs and pronouns below; zero files take the plural, as in Photos.
  const bool one = question.files == 1;
  switch (question.kind) {
    case ImportQuestion::Kind::DownloadOnlineOnly:
      return photos + " (" + size + ") of this folder " + (one ? "is" : "are") +
             " kept online only, on OneDrive or another cloud drive. Reading " + (one ? "it" : "them") +
             " downloads " + (one ? "it" : "them") + " to this computer.\n\nDownload and read " +
             (one ? "it" : "them") + " now?\n\nNo leaves " + (one ? "it" : "them") +
             " out: the other photos are read, and nothing is downloaded.";
    case ImportQuestion::Kind::CopyPhotos:
      return photos + " (" + size + ") on another drive need" + (one ? "s" : "") +
             " a copy in your picture folder, since Windows cannot link to a photo on another drive "
             "(panoramas, and names that end in .jpeg or in \"_\").\n\nCopy " +
             (one ? "it" : "them") + " now?\n\nNo leaves " + (one ? "it" : "them") +
             " out of the set (a panorama that can stay stays, without its pan).";
    case ImportQuestion::Kind::NoRoomForCopies:
      return photos + " on another drive need" + (one ? "s" : "") + " a copy of " + size +
             " in your picture folder, but its drive has only " + SizeText(question.freeBytes) +
             " free. Nothing is copied, and " + (one ? "it is" : "they are") +
             " left out of the set (a panorama that can stay stays, without its pan).\n\nFree some space and "
             "read the folder again to include " + (one ? "it" : "them") + ".";
  }
  // Reached only when kind holds a value outside the enumeration.
  return {};
}

bool IsYesNoQuestion(const ImportQuestion& question) {
  return question.kind != ImportQuestion::Kind::NoRoomForCopies;
}

}  // namespace lumivane
