#include "import/image_set_import.h"

#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "base/exceptions.h"
#include "base/text_case.h"
#include "import/copy_choice.h"
#include "import/folder_link.h"
#include "import/folder_listing.h"
#include "import/online_only.h"
#include "import/photo_files.h"
#include "import/photo_metadata.h"
#include "import/photo_rules.h"
#include "import/picture_root.h"

namespace lumivane {

namespace {

// Titles and credits are cut to this many bytes.
constexpr std::size_t kMostTextBytes = 255;
// The longest path (in UTF-16 units, with its final zero) that every program of the suite opens.
constexpr std::size_t kLongestPath = 260;

// Tells progress when the share done moves by a percent, or after a while, and at the end.
class ProgressThrottle {
 public:
  explicit ProgressThrottle(const std::function<void(const ImportProgress&)>& progress) : progress_(progress) {}

  void Tell(int done, int total, bool always = false) {
    if (!progress_) return;
    const auto now = std::chrono::steady_clock::now();
    const int percent = total > 0 ? static_cast<int>(static_cast<long long>(done) * 100 / total) : 0;
    if (!always && percent == lastPercent_ && now - last_ < std::chrono::milliseconds(50)) return;
    lastPercent_ = percent;
    last_ = now;
    progress_(ImportProgress{done, total});
  }

 private:
  const std::function<void(const ImportProgress&)>& progress_;
  int lastPercent_ = -1;
  std::chrono::steady_clock::time_point last_{};
};

std::size_t Utf16Length(const std::string& utf8) {
  std::size_t units = 0;
  for (unsigned char c : utf8) {
    if ((c & 0xC0) != 0x80) ++units;  // each character's first byte
    if ((c & 0xF8) == 0xF0) ++units;  // beyond the basic plane: two units
  }
  return units;
}

std::string FileName(const std::string& relativePath) {
  const std::size_t slash = relativePath.rfind('\\');
  return slash == std::string::npos ? relativePath : relativePath.substr(slash + 1);
}

bool EndsWith(const std::string& text, char c) { return !text.empty() && text.back() == c; }

// The file part of a photo: its own path below the folder's link when its name can serve, or a
// file link's below the link's folder of file links. A file link's name is the photo's whole
// name (extension included), with "_" after it for a panorama: distinct for distinct photos,
// and the same at every import of the folder.
struct Placement {
  std::string filePart;
  bool needsFileLink = false;
};
Placement PlacePhoto(const std::string& link, const std::string& relativePath, bool panorama) {
  const std::size_t dot = relativePath.rfind('.');
  const std::string stem = relativePath.substr(0, dot);
  const bool jpg = SameTextIgnoringCase(relativePath.substr(dot), ".jpg");
  if (jpg && EndsWith(stem, '_') == panorama) return {link + "\\" + stem, false};
  return {FileLinksFolder(link) + "\\" + relativePath + (panorama ? "_" : ""), true};
}

std::string ParentOf(const std::string& path) {
  const std::size_t slash = path.rfind('\\');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The file links that one run made under names that were free, taken away again when it is
// cancelled. A name that was there before the run may be one that the stored set names (a copy,
// a link to a photo that an editor saved anew): it stays, made again for the photo as it is now.
class MadeLinks {
 public:
  explicit MadeLinks(std::string top) : top_(std::move(top)) {}
  void Add(const std::string& path) { files_.push_back(path); }
  void RemoveAll() {
    std::set<std::string> folders;
    for (const std::string& file : files_) {
      RemoveFile(file);
      for (std::string folder = ParentOf(file); folder.size() >= top_.size(); folder = ParentOf(folder)) {
        folders.insert(folder);
      }
    }
    // The deepest first: a folder that still holds something stays.
    for (auto it = folders.rbegin(); it != folders.rend(); ++it) RemoveEmptyFolder(*it);
    files_.clear();
  }

 private:
  std::string top_;
  std::vector<std::string> files_;
};

}  // namespace

namespace {

std::string WithoutFinalSeparator(std::string folder) {
  while (folder.size() > 3 && (EndsWith(folder, '\\') || EndsWith(folder, '/'))) folder.pop_back();
  return folder;
}

void CheckLink(const ImportRequest& request) {
  if (FileLinksFolder(request.link).empty()) {
    throw Exception("The folder " + request.folder + " has no link below the picture root.");
  }
}

// A photo that needs a copy below the picture root, since no link can reach it there.
struct PendingCopy {
  std::size_t photo;     // in the photos read
  std::string path;      // the copy's, below the picture root
  std::string source;    // the photo's
  std::uint64_t bytes;
  bool named;            // something is there already (a copy of the photo as it was)
  std::string ownName;   // a panorama's file part under its own name, where that can serve: shown
                         // without its pan when it is not copied
};

}  // namespace

ImportResult ImportFolder(const ImportRequest& request, const std::string& pictureRoot,
                          const std::atomic<bool>& cancel,
                          const std::function<void(const ImportProgress&)>& progress) {
  CheckLink(request);
  ProgressThrottle throttle(progress);
  const FolderListing listing =
      ListJpegFiles(WithoutFinalSeparator(request.folder), request.includeSubFolders, kMostImportedFiles, cancel,
                    [&](std::size_t found) { throttle.Tell(0, static_cast<int>(found)); });
  return ImportListedFiles(request, pictureRoot, listing, cancel, progress);
}

ImportResult ImportListedFiles(const ImportRequest& request, const std::string& pictureRoot,
                               const FolderListing& listing, const std::atomic<bool>& cancel,
                               const std::function<void(const ImportProgress&)>& progress) {
  CheckLink(request);
  ImportResult result;
  ProgressThrottle throttle(progress);
  const std::string folder = WithoutFinalSeparator(request.folder);
  std::string root = pictureRoot;
  if (!root.empty() && !EndsWith(root, '\\')) root += '\\';
  result.folderMissing = !listing.folderFound;
  result.capped = listing.capped;
  result.unlistedFolders = listing.unlisted;
  if (cancel.load()) {
    result.cancelled = true;
    return result;
  }
  const auto factsOf = [&](std::size_t i) {
    return i < listing.facts.size() ? listing.facts[i] : ListedFileFacts{};
  };
  const auto ask = [&](const ImportQuestion& question) { return request.ask && request.ask(question); };

  // Reading a photo that a cloud drive keeps online only downloads it whole: asked first.
  const int total = static_cast<int>(listing.files.size());
  ImportQuestion download{ImportQuestion::Kind::DownloadOnlineOnly};
  for (int i = 0; i < total; ++i) {
    const ListedFileFacts facts = factsOf(static_cast<std::size_t>(i));
    if (!IsOnlineOnly(facts.attributes)) continue;
    ++download.files;
    download.bytes += facts.size;
  }
  const bool readOnlineOnly = download.files == 0 || ask(download);
  if (cancel.load()) {
    result.cancelled = true;
    return result;
  }

  // Each photo is read, and linked where its own name cannot serve, in the listing's order; the
  // set's order follows.
  const std::string separator = EndsWith(folder, '\\') ? "" : "\\";
  const std::string fileLinks = root + FileLinksFolder(request.link);
  MadeLinks made(fileLinks);
  std::vector<FoundPhoto> photos;
  std::vector<std::string> fileParts;  // of each photo read
  std::vector<PendingCopy> copies;
  for (int i = 0; i < total; ++i) {
    if (cancel.load()) {
      made.RemoveAll();
      result.cancelled = true;
      return result;
    }
    throttle.Tell(i, total);
    const std::string& relativePath = listing.files[static_cast<std::size_t>(i)];
    const ListedFileFacts facts = factsOf(static_cast<std::size_t>(i));
    if (!readOnlineOnly && IsOnlineOnly(facts.attributes)) {
      // Not read: in a set read again, its picture stays as it is, under either file part.
      ++result.onlineOnly;
      for (bool panorama : {false, true}) result.notRead.push_back(PlacePhoto(request.link, relativePath, panorama).filePart);
      result.PassOver(relativePath, "it is kept online only, and reading it would download it");
      continue;
    }
    std::optional<PhotoMetadata> meta;
    // A file that vanished since the listing, or cannot be read, is passed over.
    bool unreadable = true;
    if (std::FILE* file = OpenPhotoFile(folder + separator + relativePath)) {
      FileJpegBytes bytes(file);
      meta = ReadPhotoMetadata(bytes);
      unreadable = std::ferror(file) != 0;
      std::fclose(file);
    }
    if (unreadable) {
      result.unreadableFiles.push_back(relativePath);
      meta.reset();
    }
    if (!meta) {
      result.PassOver(relativePath, unreadable ? "it cannot be read" : "it is no JPEG photo that can be shown");
      continue;
    }
    const Placement place = PlacePhoto(request.link, relativePath, IsPanoramaPhoto(*meta));
    const std::string path = root + place.filePart + ".jpg";
    // A path that the programs cannot open is of no use.
    if (Utf16Length(path) >= kLongestPath) {
      result.PassOver(relativePath, "its path in the picture folder would be too long");
      continue;
    }
    if (place.needsFileLink) {
      const bool named = PathExists(path);
      const std::string source = folder + separator + relativePath;
      const FileLinkResult link =
          MakeFolderTree(ParentOf(path)) ? MakeFileLink(path, source) : FileLinkResult::Failed;
      if (link == FileLinkResult::Failed) {
        result.PassOver(relativePath, "it cannot be linked into the picture folder");
        continue;
      }
      if (link == FileLinkResult::NeedsCopy) {
        const Placement own = PlacePhoto(request.link, relativePath, false);
        copies.push_back(PendingCopy{photos.size(), path, source, facts.size, named,
                                     IsPanoramaPhoto(*meta) && !own.needsFileLink ? own.filePart : std::string()});
      } else if (!named) {
        made.Add(path);
      }
    }
    fileParts.push_back(place.filePart);
    photos.push_back(FoundPhoto{relativePath, *meta});
  }
  throttle.Tell(total, total, true);

  // The copies, when the user wants them and the picture root's drive has room for them.
  std::vector<bool> left(photos.size(), false);
  if (!copies.empty() && !cancel.load()) {
    ImportQuestion copy{ImportQuestion::Kind::CopyPhotos, static_cast<int>(copies.size())};
    for (const PendingCopy& c : copies) copy.bytes += c.bytes;
    const std::optional<std::uint64_t> free = FreeBytesAt(fileLinks);
    const CopyChoice choice = ChooseCopying(copy.bytes, free);
    bool copying = choice == CopyChoice::Copy;
    if (choice == CopyChoice::AskFirst) copying = ask(copy);
    if (choice == CopyChoice::DoesNotFit) {
      copy.kind = ImportQuestion::Kind::NoRoomForCopies;
      copy.freeBytes = free.value_or(0);
      ask(copy);
    }
    const char* why = choice == CopyChoice::DoesNotFit
                          ? "it is on another drive, and its copy does not fit on the drive of the picture folder"
                          : "it is on another drive, and it was not copied";
    int done = 0;
    for (const PendingCopy& c : copies) {
      if (cancel.load()) break;
      if (copying) {
        if (progress) progress(ImportProgress{done++, static_cast<int>(copies.size()), true});
        if (CopyPhotoFile(c.path, c.source)) {
          ++result.copied;
          if (!c.named) made.Add(c.path);
          continue;
        }
        why = "it cannot be copied into the picture folder";
      }
      // A copy made before stays as it is, and so does its picture; a panorama comes under its
      // own name, without its pan; else the photo is left out.
      if (c.named) continue;
      if (!c.ownName.empty()) {
        fileParts[c.photo] = c.ownName;
        continue;
      }
      left[c.photo] = true;
      ++result.notCopied;
      result.PassOver(photos[c.photo].relativePath, why);
    }
    if (copying && progress) progress(ImportProgress{done, static_cast<int>(copies.size()), true});
  }
  if (cancel.load()) {
    made.RemoveAll();
    result.cancelled = true;
    return result;
  }
  std::map<std::string, std::string> filePartOf;  // by relative path
  std::vector<FoundPhoto> kept;
  for (std::size_t i = 0; i < photos.size(); ++i) {
    if (left[i]) continue;
    filePartOf[photos[i].relativePath] = fileParts[i];
    kept.push_back(std::move(photos[i]));
  }
  SortPhotos(kept);
  for (const FoundPhoto& photo : kept) {
    ImportedPicture picture;
    picture.title = CatalogueText(PhotoTitle(photo.meta, FileName(photo.relativePath)), kMostTextBytes);
    picture.credits = CatalogueText(PhotoCredits(photo.meta, request.credits), kMostTextBytes);
    picture.filePart = filePartOf[photo.relativePath];
    result.pictures.push_back(std::move(picture));
  }
  return result;
}

void ImportResult::PassOver(const std::string& path, const std::string& why) {
  ++passedOver;
  passedOverFiles.push_back(PassedOverFile{path, why});
}

namespace {

std::string Counted(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

std::string ReadingSummary(const ImportResult& result) {
  std::string text = Counted(result.pictures.size(), "photo", "photos");
  if (result.passedOver > 0) {
    text += ", " + Counted(static_cast<std::size_t>(result.passedOver), "file", "files") +
            " passed over (double-click here for " + (result.passedOver == 1 ? "its name)" : "their names)");
  }
  return text;
}

std::string PassedOverDetails(const ImportResult& result, std::size_t mostNamed) {
  std::string text;
  for (std::size_t i = 0; i < result.passedOverFiles.size() && i < mostNamed; ++i) {
    const PassedOverFile& file = result.passedOverFiles[i];
    text += file.path + ": " + file.why + "\n";
  }
  if (result.passedOverFiles.size() > mostNamed) {
    text += "... and " + Counted(result.passedOverFiles.size() - mostNamed, "file", "files") + " more\n";
  }
  return text;
}

std::string ReadingFault(const ImportResult& result) {
  if (result.folderMissing) return "The folder cannot be found.";
  const auto quoted = [](const std::string& name) { return "\"" + name + "\""; };
  if (!result.unlistedFolders.empty()) {
    const std::string& first = result.unlistedFolders.front();
    if (first.empty()) return "The folder cannot be read.";
    return "The folder " + quoted(first) + " in it cannot be read.";
  }
  const std::size_t files = result.unreadableFiles.size();
  if (files == 1) return "The file " + quoted(result.unreadableFiles.front()) + " cannot be read.";
  if (files > 1) {
    return std::to_string(files) + " files cannot be read, the first of them " +
           quoted(result.unreadableFiles.front()) + ".";
  }
  return {};
}

}  // namespace lumivane
