#include <windows.h>

#include "base/text_case.h"
#include "import/folder_listing.h"
#include "base/wide_text_win32.h"

namespace lumivane {

namespace {

// Deeper than any folder tree of photos; a guard against whatever the link check misses.
constexpr int kDeepestFolder = 64;

// A folder that stands for another one (a junction, a symbolic link): never entered. Other
// reparse points, such as a cloud drive's folders, are folders of their own.
bool IsLinkToAnotherFolder(const WIN32_FIND_DATAW& data) {
  if ((data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) return false;
  return data.dwReserved0 == 0 || IsReparseTagNameSurrogate(data.dwReserved0);
}

bool IsDots(const wchar_t* name) {
  return name[0] == L'.' && (name[1] == 0 || (name[1] == L'.' && name[2] == 0));
}

}  // namespace

FolderListing ListJpegFiles(const std::string& folder, bool includeSubFolders, std::size_t maxFiles,
                            const std::atomic<bool>& cancel,
                            const std::function<void(std::size_t found)>& found) {
  FolderListing listing;
  std::wstring top = WideFromUtf8(folder);
  while (top.size() > 3 && (top.back() == L'\\' || top.back() == L'/')) top.pop_back();
  const DWORD attributes = GetFileAttributesW(top.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return listing;
  listing.folderFound = true;
  if (top.back() != L'\\') top += L'\\';

  struct Pending {
    std::wstring relative;  // "" or "sub\\deeper\\"
    int depth;
  };
  std::vector<Pending> pending{{L"", 0}};
  while (!pending.empty() && !cancel.load()) {
    const Pending at = pending.back();
    pending.pop_back();
    WIN32_FIND_DATAW data{};
    // A folder that cannot be read is told of: its files are not known to be gone.
    const std::string unlisted = Utf8FromWide(at.relative.empty() ? at.relative : at.relative.substr(0, at.relative.size() - 1));
    HANDLE search = FindFirstFileExW((top + at.relative + L"*").c_str(), FindExInfoBasic, &data,
                                     FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE) {
      if (GetLastError() != ERROR_FILE_NOT_FOUND) listing.unlisted.push_back(unlisted);
      continue;
    }
    bool more = true;
    do {
      if (IsDots(data.cFileName)) continue;
      const std::wstring relative = at.relative + data.cFileName;
      if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        if (includeSubFolders && !IsLinkToAnotherFolder(data) &&
            at.depth + 1 < kDeepestFolder) {
          pending.push_back({relative + L"\\", at.depth + 1});
        }
        continue;
      }
      const std::string name = Utf8FromWide(data.cFileName);
      if (!IsJpegName(name)) continue;
      if (listing.files.size() >= maxFiles) {
        listing.capped = true;
        break;
      }
      listing.files.push_back(Utf8FromWide(relative));
      listing.facts.push_back(ListedFileFacts{
          data.dwFileAttributes, (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow});
      if (found && listing.files.size() % 64 == 0) found(listing.files.size());
    } while ((more = FindNextFileW(search, &data) != FALSE) && !cancel.load());
    if (!more && GetLastError() != ERROR_NO_MORE_FILES) listing.unlisted.push_back(unlisted);
    FindClose(search);
    if (listing.capped) break;
  }
  SortListing(listing);
  if (found) found(listing.files.size());
  return listing;
}

}  // namespace lumivane
