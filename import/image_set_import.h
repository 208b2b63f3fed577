// Making an image set from a folder of the user's photos, and reading the folder again.
// Runs on a worker thread: it reports progress and stops early when told to. It touches neither
// the catalogue nor the settings store: the configuration program takes the result into its
// catalogue, which "Apply Changes" writes.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "import/folder_listing.h"
#include "import/import_question.h"

namespace lumivane {

struct ImportRequest {
  std::string folder;           // the user's folder (UTF-8)
  bool includeSubFolders = false;
  std::string credits;          // the set's credits text, for photos without their own
  std::string link;             // the folder's link below the picture root, e.g. "Folders\\3"
  // Asks before photos kept online only are downloaded, and before photos from another drive
  // are copied; without it, neither happens.
  ImportAsker ask = nullptr;
};

struct ImportedPicture {
  std::string title;
  std::string credits;
  std::string filePart;  // relative to the picture root, without ".jpg"; "_" last for a panorama
};

struct ImportProgress {
  int done = 0;   // files read so far (copied so far, when copying)
  int total = 0;  // files found so far (grows while the folder is still being listed)
  bool copying = false;  // copying photos from another drive, after the reading
};

struct PassedOverFile {
  std::string path;  // below the folder
  std::string why;   // "it cannot be read", ...
};

struct ImportResult {
  bool cancelled = false;
  std::vector<ImportedPicture> pictures;  // in the set's order
  int passedOver = 0;                     // files that were not readable JPEG photos
  bool folderMissing = false;             // the folder was not there (or is no folder)
  bool capped = false;                    // the folder held more than kMostImportedFiles photos:
                                          // the first of them (by path) were taken
  std::vector<std::string> unlistedFolders;  // there, but not listed (to the end): "" the folder
  std::vector<std::string> unreadableFiles;  // listed, but could not be opened or read (also
                                             // counted in passedOver)
  std::vector<PassedOverFile> passedOverFiles;  // each file passed over, in the listing's order
  // Photos kept online only that were not read (the user said No, or was not asked), and the
  // file parts that each may have in a set: a set read again keeps such pictures as they are.
  int onlineOnly = 0;
  std::vector<std::string> notRead;
  int copied = 0;     // photos copied from another drive into the picture root
  int notCopied = 0;  // photos left out since their copies were declined or did not fit

  void PassOver(const std::string& path, const std::string& why);
};

// What the status bar tells after a reading: "20 photos, 1 file passed over (...)".
std::string ReadingSummary(const ImportResult& result);
// The files passed over and why, a line each, the first mostNamed of them.
std::string PassedOverDetails(const ImportResult& result, std::size_t mostNamed);

// Why the reading does not tell what the folder holds (it is not there, it or a folder below it
// could not be listed, or some of its files could not be read: a sleeping network drive,
// changed permissions, a cloud drive's files while offline), for the user; empty when it does.
// A set is never replaced by such a reading.
std::string ReadingFault(const ImportResult& result);

// The most files one import reads.
inline constexpr int kMostImportedFiles = 100000;

// Lists the folder's JPEG files (".jpg" and ".jpeg", in any case; below it too when asked),
// reads each one's metadata, gives each a file part below pictureRoot (through request.link, or
// a file link of its own where the photo's own name cannot serve: a panorama, a ".jpeg", a name
// that ends in "_"), and returns the set's pictures in order. Unreadable files are passed over
// and counted. On cancel it stops soon and returns cancelled, having removed what it linked.
// request.link must be a link that LinkImportedFolder made ("Folders\\<n>"); else it raises an
// error. File links that an earlier import made stay: they go when no stored set names them
// (RemoveUnnamedLinks).
//
// Photos kept online only by a cloud drive (whose reading would download them) are read only when
// request.ask says Yes to downloading them; else they are passed over and named in notRead.
// Photos on another drive that need a file link get a copy where no link can be made: at once up
// to a few megabytes, else when request.ask says Yes, and never more than the picture root's drive
// has room for. A copy that is there already and matches its photo's size and last-write time is
// kept, not made again. Declined copies leave their photos out (or, read again, the copy made
// before in place); a panorama whose own name can serve comes under it, without its pan.
ImportResult ImportFolder(const ImportRequest& request, const std::string& pictureRoot,
                          const std::atomic<bool>& cancel,
                          const std::function<void(const ImportProgress&)>& progress);
// The same for the files of a listing made already (ListJpegFiles of request.folder).
ImportResult ImportListedFiles(const ImportRequest& request, const std::string& pictureRoot,
                               const FolderListing& listing, const std::atomic<bool>& cancel,
                               const std::function<void(const ImportProgress&)>& progress);

// A picture of the set as the user left it.
struct KeptPicture {
  std::string filePart;
  bool enabled = true;
};
struct RefreshedPicture {
  ImportedPicture picture;
  bool enabled = true;
};
// Reading the folder again: the pictures still there keep the user's order and ticks (with the
// titles and credits read now), vanished ones are dropped, new ones follow in the import's order,
// ticked.
std::vector<RefreshedPicture> MergeRefresh(const std::vector<KeptPicture>& current,
                                           const std::vector<ImportedPicture>& found);

}  // namespace lumivane
