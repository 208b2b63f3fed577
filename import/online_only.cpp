/*
 * Recognises online-only files by their attribute bits, and after a folder is read again appends
 * to what was found the current pictures whose files were left unread.
 */
#include "import/online_only.h"

#include <set>

#include "base/text_case.h"

namespace lumivane {

bool IsOnlineOnly(std::uint32_t attributes) {
  return (attributes & (kAttributeOffline | kAttributeRecallOnOpen | kAttributeRecallOnDataAccess)) != 0;
}

std::vector<ImportedPicture> WithPicturesNotRead(std::vector<ImportedPicture> found,
                                                 const std::vector<ImportedPicture>& current,
                                                 const std::vector<std::string>& notRead) {
  // File parts name files, and the system compares file names without regard to case.
  const std::set<std::string, CaseInsensitiveLess> unread(notRead.begin(), notRead.end());
  std::set<std::string, CaseInsensitiveLess> taken;
  for (const ImportedPicture& picture : found) taken.insert(picture.filePart);
  for (const ImportedPicture& picture : current) {
    // The insert runs only for an unread name and fails for one already found or appended, so the
    // fresh reading wins and a picture listed twice in current is carried over once.
    if (unread.count(picture.filePart) != 0 && taken.insert(picture.filePart).second) found.push_back(picture);
  }
  return found;
}

}  // namespace lumivane
