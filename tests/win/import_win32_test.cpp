// Making an image set from a folder under the real file system: directory links, file links,
// photos in folders named in any script, the picture root, cancelling, folders that vanish.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <vector>

#include "base/exceptions.h"
#include "core/made_pictures.h"
#include "core/test_files.h"
#include "import/folder_link.h"
#include "import/folder_listing.h"
#include "import/image_set_import.h"
#include "import/imported_sets.h"
#include "import/photo_files.h"
#include "import/photo_rules.h"
#include "import/picture_root.h"
#include "base/wide_text_win32.h"
#include "store/registry_win32.h"
#include "win/current_user_override.h"
#include "win/utf8_files.h"

namespace lumivane {
namespace {

bool Exists(const std::string& path) {
  return GetFileAttributesW(WideFromUtf8(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// A folder of the test's own below the temporary folder, removed afterwards without following
// any link inside it.
class TempFolder {
 public:
  TempFolder() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    static int serial = 0;
    path_ = Utf8FromWide(temp) + "lumivane-import-" + std::to_string(GetCurrentProcessId()) + "-" +
            std::to_string(++serial);
    MakeFolderTree(path_);
  }
  ~TempFolder() { RemoveFolderTree(path_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  std::string operator/(const std::string& name) const { return path_ + "\\" + name; }

 private:
  std::string path_;
};

// A folder of photos with a name in two other scripts and a space: every kind of file an import
// meets. The photos' bytes by their path below the folder.
struct PhotoFolder {
  std::string path;
  std::map<std::string, std::string> photos;
};
PhotoFolder MakePhotoFolder(const TempFolder& temp) {
  PhotoFolder folder{temp / "Фото 写真 1", {}};
  MakeFolderTree(folder.path + "\\sub");
  const std::string colour = ReadWholeFile(Fixture("colour.jpg"));
  const std::string ascii = temp / "made.jpg";
  WriteCheckerJpeg(ascii, 400, 100, 10);  // a panorama: four times as wide as high
  folder.photos = {
      {"Dune.jpg", ReadWholeFile(Fixture("photo_dune.jpg"))},
      {"colour shot.JPG", colour},
      {"wide.jpg", ReadFileAt(ascii)},                            // a panorama without "_"
      {"green_.jpg", ReadWholeFile(Fixture("green_wide.jpg"))},   // 400 x 200: a panorama with "_"
      {"other.jpeg", colour},
      {"ends_.jpg", colour},                                      // "_" last, no panorama
      {"sub\\inner.jpg", colour},
  };
  for (const auto& [name, bytes] : folder.photos) WriteFileAt(folder.path + "\\" + name, bytes);
  WriteFileAt(folder.path + "\\broken.jpg", ReadWholeFile(Fixture("not_a_jpeg.jpg")));
  WriteFileAt(folder.path + "\\notes.txt", "not a photo");
  return folder;
}

void ExpectPhotosUntouched(const PhotoFolder& folder) {
  for (const auto& [name, bytes] : folder.photos) EXPECT_EQ(ReadFileAt(folder.path + "\\" + name), bytes) << name;
  EXPECT_EQ(ReadFileAt(folder.path + "\\notes.txt"), "not a photo");
}

ImportResult Import(const PhotoFolder& folder, const std::string& root, const std::string& link, bool sub,
                    std::vector<ImportProgress>* reports = nullptr) {
  const std::atomic<bool> cancel{false};
  ImportRequest request{folder.path, sub, "Family*=1", link};
  return ImportFolder(request, root, cancel, [&](const ImportProgress& p) {
    if (reports != nullptr) reports->push_back(p);
  });
}

TEST(FolderLink, ReachesTheFolderWhateverItsNameAndIsRemovedAloneLeavingThePhotos) {
  TempFolder temp;
  const std::string photo = ReadWholeFile(Fixture("colour.jpg"));
  // Names that a shell would take apart; no shell ever sees them.
  for (const std::string name : {"plain", "Фото 写真 $(touch x) `y` 'q'; & -s", "-n --"}) {
    SCOPED_TRACE(name);
    const std::string target = temp / ("photos " + name);
    const std::string link = temp / ("links\\" + name);
    ASSERT_TRUE(MakeFolderTree(target + "\\deeper"));
    ASSERT_TRUE(MakeFolderTree(temp / "links"));
    WriteFileAt(target + "\\deeper\\photo.jpg", photo);

    ASSERT_TRUE(MakeFolderLink(link, target));
    EXPECT_TRUE(IsFolderLink(link));
    EXPECT_FALSE(IsFolderLink(target));
    EXPECT_EQ(ReadFileAt(link + "\\deeper\\photo.jpg"), photo);
    EXPECT_EQ(ReadFileAt(FolderLinkTarget(link) + "\\deeper\\photo.jpg"), photo);
    EXPECT_FALSE(MakeFolderLink(link, target)) << "a link is never made over what is there";

    // A folder of its own is never taken for a link; a folder holding a link is removed with
    // the link in it, and what the link reaches stays.
    EXPECT_FALSE(RemoveFolderLink(target));
    EXPECT_TRUE(RemoveFolderTree(temp / "links"));
    EXPECT_FALSE(Exists(link));
    EXPECT_EQ(ReadFileAt(target + "\\deeper\\photo.jpg"), photo);
  }
  EXPECT_FALSE(MakeFolderLink(temp / "to-nowhere", temp / "missing"));
  EXPECT_FALSE(Exists(temp / "to-nowhere"));
  // Making and removing links closed none of the process's handles (the registry's among them).
  CurrentUserOverride user;
  EXPECT_TRUE(WriteImportedSet(CurrentUserRegistry(), "Set", ImportedSetRecord{"C:\\", false, "", "Folders\\1"}));
}

// The drive that tests/win/on_second_drive gives the prefix ("E:"): another file system than
// drive C:, which no hard link from drive C: reaches.
std::string SecondDrive() {
  wchar_t drive[16] = {};
  const DWORD size = GetEnvironmentVariableW(L"LUMIVANE_SECOND_DRIVE", drive, 16);
  return size > 0 && size < 16 ? Utf8FromWide(drive) : std::string();
}

FILETIME LastWriteTime(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA facts{};
  GetFileAttributesExW(WideFromUtf8(path).c_str(), GetFileExInfoStandard, &facts);
  return facts.ftLastWriteTime;
}

// A photo on another drive cannot be linked (Wine's CreateSymbolicLinkW answers yes and makes
// nothing, which is found out): it needs a copy, which keeps the photo's last-write time and is
// kept while it matches the photo; a photo saved anew needs a copy again, and until it is made the
// old one stays.
TEST(FileLink, APhotoOnAnotherDriveNeedsACopyThatIsKeptWhileItMatchesThePhoto) {
  const std::string drive = SecondDrive();
  ASSERT_FALSE(drive.empty()) << "run through tests/win/on_second_drive, which gives the prefix a second drive";
  const std::string photos = drive + "\\photos-" + std::to_string(GetCurrentProcessId());
  ASSERT_TRUE(MakeFolderTree(photos));
  const std::string photo = photos + "\\b.jpeg";
  const std::string bytes = ReadWholeFile(Fixture("colour.jpg"));
  WriteFileAt(photo, bytes);
  TempFolder temp;
  ASSERT_TRUE(MakeFolderTree(temp / "Linked"));
  const std::string link = temp / "Linked\\b.jpeg.jpg";

  EXPECT_EQ(MakeFileLink(link, photo), FileLinkResult::NeedsCopy);
  EXPECT_FALSE(Exists(link)) << "nothing is made where no link can be";
  ASSERT_TRUE(CopyPhotoFile(link, photo));
  EXPECT_EQ(ReadFileAt(link), bytes);
  const FILETIME copyTime = LastWriteTime(link);
  const FILETIME photoTime = LastWriteTime(photo);
  EXPECT_EQ(CompareFileTime(&copyTime, &photoTime), 0);
  EXPECT_EQ(MakeFileLink(link, photo), FileLinkResult::Kept);

  // Saved anew: another size and a later time.
  const std::string edited = ReadWholeFile(Fixture("photo_dune.jpg"));
  WriteFileAt(photo, edited);
  EXPECT_EQ(MakeFileLink(link, photo), FileLinkResult::NeedsCopy);
  EXPECT_EQ(ReadFileAt(link), bytes) << "the copy made before stays until a new one is whole";
  ASSERT_TRUE(CopyPhotoFile(link, photo));
  EXPECT_EQ(ReadFileAt(link), edited);
  EXPECT_EQ(MakeFileLink(link, photo), FileLinkResult::Kept);

  // The free space of either drive is told.
  EXPECT_GT(FreeBytesAt(photos).value_or(0), 0u);
  EXPECT_GT(FreeBytesAt(temp / "Linked").value_or(0), 0u);
  EXPECT_EQ(ReadFileAt(photo), edited);
  EXPECT_TRUE(RemoveFolderTree(photos));
}

// A folder on another drive: its panorama and its ".jpeg" are copied (a few kilobytes, without a
// question), once; reading the folder again copies nothing.
TEST(ImportFolder, AFolderOnAnotherDriveIsCopiedOnlyWhereItMustBeAndOnce) {
  const std::string drive = SecondDrive();
  ASSERT_FALSE(drive.empty()) << "run through tests/win/on_second_drive, which gives the prefix a second drive";
  const std::string photos = drive + "\\Фото-" + std::to_string(GetCurrentProcessId());
  ASSERT_TRUE(MakeFolderTree(photos));
  WriteFileAt(photos + "\\Dune.jpg", ReadWholeFile(Fixture("photo_dune.jpg")));
  WriteFileAt(photos + "\\green.jpg", ReadWholeFile(Fixture("green_wide.jpg")));  // a panorama
  WriteFileAt(photos + "\\other.jpeg", ReadWholeFile(Fixture("colour.jpg")));
  TempFolder temp;
  const std::string root = temp / "Pictures\\";
  const std::string link = LinkImportedFolder(root, photos);
  const std::atomic<bool> cancel{false};
  int asked = 0;
  const ImportRequest request{photos, false, "", link, [&](const ImportQuestion&) { return ++asked, true; }};
  const ImportResult first = ImportFolder(request, root, cancel, nullptr);
  EXPECT_EQ(first.pictures.size(), 3u);
  EXPECT_EQ(first.copied, 2);
  EXPECT_EQ(ReadFileAt(root + "Linked\\1\\green.jpg_.jpg"), ReadWholeFile(Fixture("green_wide.jpg")));
  EXPECT_EQ(ReadFileAt(root + "Folders\\1\\Dune.jpg"), ReadWholeFile(Fixture("photo_dune.jpg")));
  const ImportResult again = ImportFolder(request, root, cancel, nullptr);
  EXPECT_EQ(again.pictures.size(), 3u);
  EXPECT_EQ(again.copied, 0);
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(RemoveImportedLinks(root, link));
  EXPECT_EQ(ReadFileAt(photos + "\\other.jpeg"), ReadWholeFile(Fixture("colour.jpg")));
  EXPECT_TRUE(RemoveFolderTree(photos));
}

TEST(FolderListing, ListsTheJpegFilesBelowTheFolderUpToTheCap) {
  TempFolder temp;
  const PhotoFolder folder = MakePhotoFolder(temp);
  const std::atomic<bool> cancel{false};
  const FolderListing all = ListJpegFiles(folder.path, true, 100, cancel, nullptr);
  EXPECT_TRUE(all.folderFound);
  EXPECT_FALSE(all.capped);
  const std::vector<std::string> expected = {"broken.jpg", "colour shot.JPG", "Dune.jpg", "ends_.jpg",
                                             "green_.jpg", "other.jpeg",      "sub\\inner.jpg", "wide.jpg"};
  EXPECT_EQ(all.files, expected);
  EXPECT_EQ(ListJpegFiles(folder.path, false, 100, cancel, nullptr).files.size(), 7u);
  const FolderListing capped = ListJpegFiles(folder.path, true, 3, cancel, nullptr);
  EXPECT_TRUE(capped.capped);
  EXPECT_EQ(capped.files.size(), 3u);
  const std::atomic<bool> cancelled{true};
  EXPECT_TRUE(ListJpegFiles(folder.path, true, 100, cancelled, nullptr).files.empty());
}

TEST(ImportFolder, EveryPhotoIsReachedAsRootFilePartAndJpgAndRemovingTheLinksLeavesThePhotos) {
  TempFolder temp;
  const PhotoFolder folder = MakePhotoFolder(temp);
  const std::string root = temp / "Pictures\\";
  ASSERT_TRUE(MakeFolderTree(temp / "Pictures"));
  const std::string link = LinkImportedFolder(root, folder.path);
  EXPECT_EQ(link, "Folders\\1");
  EXPECT_EQ(LinkImportedFolder(root, folder.path), "Folders\\2") << "the next free number";
  RemoveImportedLinks(root, "Folders\\2");

  // A link inside the folder back to the folder itself is not followed.
  ASSERT_TRUE(MakeFolderLink(folder.path + "\\sub\\again", folder.path));

  std::vector<ImportProgress> reports;
  const ImportResult result = Import(folder, root, link, true, &reports);
  EXPECT_FALSE(result.cancelled);
  EXPECT_FALSE(result.folderMissing);
  EXPECT_EQ(result.passedOver, 1);  // broken.jpg
  const std::map<std::string, std::string> expected = {
      {"Folders\\1\\Dune", "Dune.jpg"},
      {"Folders\\1\\colour shot", "colour shot.JPG"},
      {"Linked\\1\\wide.jpg_", "wide.jpg"},
      {"Folders\\1\\green_", "green_.jpg"},
      {"Linked\\1\\other.jpeg", "other.jpeg"},
      {"Linked\\1\\ends_.jpg", "ends_.jpg"},
      {"Folders\\1\\sub\\inner", "sub\\inner.jpg"},
  };
  std::map<std::string, std::string> got;
  for (const ImportedPicture& picture : result.pictures) {
    got[picture.filePart] = picture.title;
    EXPECT_EQ(picture.credits, "Family+-1");
  }
  ASSERT_EQ(got.size(), expected.size());
  for (const auto& [filePart, source] : expected) {
    SCOPED_TRACE(filePart);
    ASSERT_EQ(got.count(filePart), 1u);
    EXPECT_EQ(ReadFileAt(root + filePart + ".jpg"), folder.photos.at(source));
  }
  EXPECT_EQ(got.at("Folders\\1\\colour shot"), "colour shot");
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back().done, 8);
  EXPECT_EQ(reports.back().total, 8);
  for (const ImportProgress& p : reports) EXPECT_LE(p.done, p.total);
  EXPECT_LE(reports.size(), 2u * 101u) << "progress is told by the percent, not by the file";

  // Without the sub-folders.
  EXPECT_EQ(Import(folder, root, link, false).pictures.size(), expected.size() - 1);

  RemoveImportedLinks(root, link);
  EXPECT_FALSE(Exists(root + "Folders\\1"));
  EXPECT_FALSE(Exists(root + "Linked\\1"));
  EXPECT_TRUE(RemoveFolderLink(folder.path + "\\sub\\again"));
  ExpectPhotosUntouched(folder);
}

TEST(ImportFolder, ReadingAgainKeepsTheFilePartsAndTheLinksOfVanishedPhotosGoWhenNoStoredSetNamesThem) {
  TempFolder temp;
  const PhotoFolder folder = MakePhotoFolder(temp);
  const std::string root = temp / "Pictures\\";
  const std::string link = LinkImportedFolder(root, folder.path);
  const ImportResult first = Import(folder, root, link, true);
  const ImportResult again = Import(folder, root, link, true);
  ASSERT_EQ(again.pictures.size(), first.pictures.size());
  for (std::size_t i = 0; i < first.pictures.size(); ++i) {
    EXPECT_EQ(again.pictures[i].filePart, first.pictures[i].filePart);
  }

  // A photo deleted from the folder is deleted for good once the set that no longer names it is
  // stored: no file link keeps it then. Until then the stored set still shows it.
  ASSERT_TRUE(RemoveFile(folder.path + "\\wide.jpg"));
  ASSERT_TRUE(RemoveFile(folder.path + "\\Dune.jpg"));
  const ImportResult after = Import(folder, root, link, true);
  EXPECT_EQ(after.pictures.size(), first.pictures.size() - 2);
  EXPECT_EQ(ReadFileAt(root + "Linked\\1\\wide.jpg_.jpg"), folder.photos.at("wide.jpg"))
      << "the reading alone removes nothing";
  NamedLinks stored{link, {}};
  for (const ImportedPicture& picture : after.pictures) stored.fileParts.push_back(picture.filePart);
  EXPECT_TRUE(RemoveUnnamedLinks(root, {stored}));
  EXPECT_FALSE(Exists(root + "Linked\\1\\wide.jpg_.jpg"));
  EXPECT_EQ(ReadFileAt(root + "Linked\\1\\other.jpeg.jpg"), folder.photos.at("other.jpeg"));
  RemoveImportedLinks(root, link);
}

TEST(ImportFolder, CancelStopsAndLeavesNothingBehind) {
  TempFolder temp;
  const PhotoFolder folder = MakePhotoFolder(temp);
  const std::string root = temp / "Pictures\\";
  const std::string link = LinkImportedFolder(root, folder.path);
  // Cancelled before the first file, halfway through (with file links made: "ends_.jpg" is the
  // fourth) and at the last file.
  for (int cancelAt : {0, 5, 8}) {
    SCOPED_TRACE(cancelAt);
    std::atomic<bool> cancel{cancelAt == 0};
    bool linksMade = false;
    const ImportResult result =
        ImportFolder(ImportRequest{folder.path, true, "", link}, root, cancel, [&](const ImportProgress& p) {
          if (p.done >= cancelAt && p.total == 8) {
            linksMade = Exists(root + "Linked\\1\\ends_.jpg.jpg");
            cancel = true;
          }
        });
    EXPECT_EQ(linksMade, cancelAt > 4);
    EXPECT_TRUE(result.cancelled);
    EXPECT_TRUE(result.pictures.empty());
    EXPECT_FALSE(Exists(root + "Linked\\1"));
  }
  RemoveImportedLinks(root, link);
  EXPECT_FALSE(Exists(root + "Folders\\1"));
  ExpectPhotosUntouched(folder);
}

// A Refresh cancelled leaves the disk as the stored set needs it: the file links it names stay,
// also one made again because an editor saved its photo anew (a new file under the old name).
TEST(ImportFolder, CancelLeavesEveryLinkThatTheStoredSetNames) {
  TempFolder temp;
  const PhotoFolder folder = MakePhotoFolder(temp);
  const std::string root = temp / "Pictures\\";
  const std::string link = LinkImportedFolder(root, folder.path);
  const ImportResult stored = Import(folder, root, link, true);
  ASSERT_FALSE(stored.pictures.empty());
  const std::string edited = ReadWholeFile(Fixture("photo_dune.jpg"));
  ASSERT_TRUE(RemoveFile(folder.path + "\\other.jpeg"));
  WriteFileAt(folder.path + "\\other.jpeg", edited);
  WriteFileAt(folder.path + "\\new.jpeg", edited);

  std::atomic<bool> cancel{false};
  const ImportResult result =
      ImportFolder(ImportRequest{folder.path, true, "", link}, root, cancel, [&](const ImportProgress& p) {
        if (p.total > 0 && p.done == p.total) cancel = true;  // every file read and linked
      });
  EXPECT_TRUE(result.cancelled);
  for (const ImportedPicture& picture : stored.pictures) {
    EXPECT_TRUE(Exists(root + picture.filePart + ".jpg")) << picture.filePart;
  }
  EXPECT_EQ(ReadFileAt(root + "Linked\\1\\other.jpeg.jpg"), edited);
  EXPECT_FALSE(Exists(root + "Linked\\1\\new.jpeg.jpg")) << "made by the cancelled run alone";
  RemoveImportedLinks(root, link);
}

TEST(ImportFolder, RemovingALinkNeverChangesTheReadOnlyPhotoItIs) {
  // A file link is the photo itself under a second name: its attributes are the photo's.
  TempFolder temp;
  const std::string photos = temp / "photos";
  ASSERT_TRUE(MakeFolderTree(photos));
  const std::string photo = photos + "\\kept.jpeg";
  const std::string bytes = ReadWholeFile(Fixture("colour.jpg"));
  WriteFileAt(photo, bytes);
  ASSERT_TRUE(SetFileAttributesW(WideFromUtf8(photo).c_str(), FILE_ATTRIBUTE_READONLY));
  const std::string root = temp / "Pictures\\";
  const std::string link = LinkImportedFolder(root, photos);
  const std::atomic<bool> cancel{false};
  const ImportResult result = ImportFolder(ImportRequest{photos, false, "", link}, root, cancel, nullptr);
  ASSERT_EQ(result.pictures.size(), 1u);
  const std::string made = root + result.pictures[0].filePart + ".jpg";
  ASSERT_EQ(ReadFileAt(made), bytes);

  const bool gone = RemoveImportedLinks(root, link);
  const DWORD attributes = GetFileAttributesW(WideFromUtf8(photo).c_str());
  ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
  EXPECT_NE(attributes & FILE_ATTRIBUTE_READONLY, 0u) << "the user's photo is read-only still";
  EXPECT_EQ(ReadFileAt(photo), bytes);
  EXPECT_EQ(gone, !Exists(made)) << "a link left in place is told of";

  SetFileAttributesW(WideFromUtf8(photo).c_str(), FILE_ATTRIBUTE_NORMAL);
  EXPECT_TRUE(RemoveImportedLinks(root, link));
  EXPECT_FALSE(Exists(made));
}

TEST(ImportFolder, AFolderThatIsNotThereGivesAnEmptyResultAndCannotBeLinked) {
  TempFolder temp;
  const std::string root = temp / "Pictures\\";
  const std::atomic<bool> cancel{false};
  const ImportResult result =
      ImportFolder(ImportRequest{temp / "gone", true, "", "Folders\\1"}, root, cancel, nullptr);
  EXPECT_TRUE(result.folderMissing);
  EXPECT_FALSE(result.cancelled);
  EXPECT_TRUE(result.pictures.empty());
  EXPECT_THROW(LinkImportedFolder(root, temp / "gone"), Exception);
  // Only a link of the picture root's own can take photos.
  for (const char* link : {"", "weather", "Folders\\..\\..", "Linked\\1"}) {
    EXPECT_THROW(ImportFolder(ImportRequest{temp / "gone", true, "", link}, root, cancel, nullptr), Exception)
        << link;
  }

  // The folder goes away after it was linked: its link leads nowhere, and the import says so.
  const PhotoFolder folder = MakePhotoFolder(temp);
  const std::string link = LinkImportedFolder(root, folder.path);
  ASSERT_TRUE(RemoveFolderTree(folder.path));
  const ImportResult later = Import(folder, root, link, true);
  EXPECT_TRUE(later.folderMissing);
  EXPECT_TRUE(later.pictures.empty());
  RemoveImportedLinks(root, link);
  EXPECT_FALSE(IsFolderLink(root + link));
  EXPECT_EQ(LinkImportedFolder(root, temp / "Pictures"), "Folders\\1");
  RemoveImportedLinks(root, "Folders\\1");
}

// What an import made and no stored set names (left by a crash, a kill, a log-off before Apply,
// or dropped by a Refresh) goes; what a stored set names stays, and so does every photo.
TEST(PictureRoot, WhatNoStoredSetNamesIsRemovedAndThePhotosStay) {
  TempFolder temp;
  const PhotoFolder folder = MakePhotoFolder(temp);
  const std::string root = temp / "Pictures\\";
  ASSERT_TRUE(MakeFolderTree(temp / "Pictures"));
  ASSERT_TRUE(MakeFolderLink(root + "weather", folder.path));  // an installed set's folder
  const std::string stored = LinkImportedFolder(root, folder.path);
  const ImportResult kept = Import(folder, root, stored, true);
  const std::string left = LinkImportedFolder(root, folder.path);
  ASSERT_FALSE(Import(folder, root, left, true).pictures.empty());
  ASSERT_TRUE(Exists(root + "Linked\\2\\other.jpeg.jpg"));

  // The stored set no longer names "other.jpeg" (a Refresh dropped it, and Apply stored that).
  NamedLinks named{stored, {}};
  for (const ImportedPicture& picture : kept.pictures) {
    if (picture.filePart != "Linked\\1\\other.jpeg") named.fileParts.push_back(picture.filePart);
  }
  EXPECT_TRUE(RemoveUnnamedLinks(root, {named}));
  EXPECT_TRUE(IsFolderLink(root + stored));
  EXPECT_TRUE(Exists(root + "Linked\\1\\wide.jpg_.jpg"));
  EXPECT_TRUE(Exists(root + "Linked\\1\\ends_.jpg.jpg"));
  EXPECT_FALSE(Exists(root + "Linked\\1\\other.jpeg.jpg"));
  EXPECT_FALSE(Exists(root + left));
  EXPECT_FALSE(Exists(root + "Linked\\2"));
  EXPECT_TRUE(IsFolderLink(root + "weather"));
  ExpectPhotosUntouched(folder);

  // Without any stored set, nothing of the imports is left.
  EXPECT_TRUE(RemoveUnnamedLinks(root, {}));
  EXPECT_FALSE(Exists(root + stored));
  EXPECT_FALSE(Exists(root + "Linked\\1"));
  EXPECT_TRUE(RemoveFolderLink(root + "weather"));
  ExpectPhotosUntouched(folder);
}

TEST(PictureRoot, TheUsersRootLinksTheFoldersOfTheOldRootSoThatInstalledFilePartsStayValid) {
  TempFolder temp;
  const std::string oldRoot = temp / "Images\\";
  const std::string photo = ReadWholeFile(Fixture("colour.jpg"));
  for (const std::string set : {"weather", "Фото set"}) {
    ASSERT_TRUE(MakeFolderTree(oldRoot + set));
    WriteFileAt(oldRoot + set + "\\Dune.jpg", photo);
  }
  const std::string root = UserPictureRoot();
  ASSERT_EQ(root.back(), '\\');
  EXPECT_NE(root.find("\\Morvanta\\Lumivane\\Pictures\\"), std::string::npos);
  const bool hadRoot = FolderExists(root);

  EXPECT_EQ(EnsureUserPictureRoot(oldRoot), root);
  EXPECT_EQ(ReadFileAt(root + "weather\\Dune.jpg"), photo);
  EXPECT_EQ(ReadFileAt(root + "Фото set\\Dune.jpg"), photo);
  EXPECT_EQ(EnsureUserPictureRoot(oldRoot), root) << "links that are there are kept";
  EXPECT_TRUE(IsUserPictureRoot(root));
  EXPECT_TRUE(IsUserPictureRoot(root.substr(0, root.size() - 1)));
  EXPECT_FALSE(IsUserPictureRoot(oldRoot));
  EXPECT_EQ(EnsureUserPictureRoot(root), root);

  // An old root with a folder of the name that imported sets take cannot be moved from.
  ASSERT_TRUE(MakeFolderTree(temp / "Other\\Folders"));
  EXPECT_THROW(EnsureUserPictureRoot(temp / "Other\\"), Exception);

  EXPECT_TRUE(RemoveFolderLink(root + "weather"));
  EXPECT_TRUE(RemoveFolderLink(root + "Фото set"));
  if (!hadRoot) RemoveFolderTree(root.substr(0, root.size() - 1));
  EXPECT_EQ(ReadFileAt(oldRoot + "weather\\Dune.jpg"), photo);
}

TEST(ImportedSets, TheRecordIsKeptInTheRegistryAndDeletedWithItsSet) {
  CurrentUserOverride user;
  RegistryBackend& registry = CurrentUserRegistry();
  const ImportedSetRecord record{"C:\\Фото 写真", true, "Family", "Folders\\3"};
  ASSERT_TRUE(WriteImportedSet(registry, "Holidays", record));
  const auto read = ReadImportedSet(registry, "Holidays");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->folder, record.folder);
  EXPECT_TRUE(read->includeSubFolders);
  EXPECT_EQ(read->credits, "Family");
  EXPECT_EQ(read->link, "Folders\\3");
  EXPECT_TRUE(DeleteImportedSet(registry, "Holidays"));
  EXPECT_FALSE(ReadImportedSet(registry, "Holidays"));
  HKEY key = nullptr;
  EXPECT_NE(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Morvanta\\Lumivane\\ImportedSets\\Holidays", 0, KEY_READ,
                          &key),
            ERROR_SUCCESS);
}

}  // namespace
}  // namespace lumivane

// The registry's key names ignore case in every script: a set "Über" beside "über" would share its
// key with it, so the Windows programs' names are made unique by the same rule.
TEST(UniqueSetName, NamesThatTheRegistryTakesForOneKeyAreMadeUnique) {
  const struct {
    const char* wanted;
    std::vector<std::string> existing;
    const char* name;
  } cases[] = {
      {"Über", {"über"}, "Über (2)"},
      {"ФОТО", {"фото", "Фото (2)"}, "ФОТО (3)"},
      {"Ωmega", {"ωMEGA"}, "Ωmega (2)"},
      {"Straße", {"Strasse"}, "Straße"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lumivane::UniqueSetName(c.wanted, c.existing), c.name) << c.wanted;
  }
}
