// The import's files and links on a POSIX system (the Windows edges are tested under Wine).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "core/test_files.h"
#include "import/folder_link.h"
#include "import/folder_listing.h"
#include "import/image_set_import.h"
#include "import/photo_files.h"
#include "import/online_only.h"
#include "import/picture_root.h"

namespace lumivane {
namespace {

void Write(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

TEST(ImportFiles, LinksReachTheirFolderAndAreRemovedWithoutWhatTheyReach) {
  ScratchFolder scratch;
  const std::string photos = scratch.File("Фото 写真");
  ASSERT_TRUE(MakeFolderTree(photos + "\\sub"));
  Write(photos + "/a.jpg", "A");
  Write(photos + "/sub/b.JPEG", "B");
  ASSERT_TRUE(MakeFolderLink(photos + "\\sub\\loop", photos));
  ASSERT_TRUE(MakeFolderTree(scratch.File("root\\Folders")));
  ASSERT_TRUE(MakeFolderLink(scratch.File("root\\Folders\\1"), photos));
  EXPECT_TRUE(IsFolderLink(scratch.File("root\\Folders\\1")));
  EXPECT_EQ(ReadWholeFile(FolderLinkTarget(scratch.File("root\\Folders\\1")) + "/a.jpg"), "A");

  const std::atomic<bool> cancel{false};
  const FolderListing listing = ListJpegFiles(photos, true, 100, cancel, nullptr);
  EXPECT_EQ(listing.files, (std::vector<std::string>{"a.jpg", "sub\\b.JPEG"}));

  EXPECT_EQ(MakeFileLink(scratch.File("root\\b.jpg"), photos + "\\sub\\b.JPEG"), FileLinkResult::Linked);
  EXPECT_EQ(MakeFileLink(scratch.File("root\\b.jpg"), photos + "\\sub\\b.JPEG"), FileLinkResult::Kept);
  EXPECT_EQ(MakeFileLink(scratch.File("root\\b.jpg"), photos + "\\a.jpg"), FileLinkResult::Linked);
  EXPECT_EQ(ReadWholeFile(scratch.File("root/b.jpg")), "A");

  EXPECT_FALSE(RemoveFolderLink(photos));
  EXPECT_TRUE(RemoveFolderTree(scratch.File("root")));
  EXPECT_FALSE(FolderExists(scratch.File("root")));
  EXPECT_EQ(ReadWholeFile(photos + "/a.jpg"), "A");
  EXPECT_EQ(ReadWholeFile(photos + "/sub/b.JPEG"), "B");
  EXPECT_TRUE(RemoveFolderLink(photos + "\\sub\\loop"));
}

// A photo that is listed but cannot be opened (here a link to a file that has gone; on Windows
// also a locked file or an offline cloud file) is told of by name, and the reading says so.
TEST(ImportFiles, APhotoThatCannotBeReadIsToldOf) {
  ScratchFolder scratch;
  const std::string photos = scratch.File("photos");
  ASSERT_TRUE(MakeFolderTree(photos));
  Write(photos + "/a.jpg", ReadWholeFile(Fixture("colour.jpg")));
  ASSERT_EQ(symlink((photos + "/nowhere.jpg").c_str(), (photos + "/gone.jpg").c_str()), 0);
  const std::string root = scratch.File("root") + "\\";
  const std::string link = LinkImportedFolder(root, photos);
  const std::atomic<bool> cancel{false};
  const ImportResult result = ImportFolder(ImportRequest{photos, false, "", link}, root, cancel, nullptr);
  EXPECT_EQ(result.pictures.size(), 1u);
  EXPECT_EQ(result.unreadableFiles, (std::vector<std::string>{"gone.jpg"}));
  EXPECT_TRUE(result.unlistedFolders.empty());
  EXPECT_EQ(ReadingFault(result), "The file \"gone.jpg\" cannot be read.");
}

struct stat StatOf(const std::string& path) {
  struct stat info {};
  stat(path.c_str(), &info);
  return info;
}

// A folder on another file system than the scratch folder (the tmpfs /dev/shm): links from the
// scratch folder into it fail, as hard links fail between two Windows drives.
class OtherDrive {
 public:
  OtherDrive() {
    static int serial = 0;
    path_ = "/dev/shm/lumivane-drive-" + std::to_string(getpid()) + "-" + std::to_string(++serial);
    std::filesystem::create_directories(path_);
  }
  ~OtherDrive() { std::filesystem::remove_all(path_); }
  bool Apart(const ScratchFolder& scratch) const {
    return StatOf(path_).st_dev != 0 && StatOf(path_).st_dev != StatOf(scratch.Path()).st_dev;
  }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

struct Asked {
  std::vector<ImportQuestion> questions;
  bool answer = false;
  ImportAsker Asker() {
    return [this](const ImportQuestion& q) {
      questions.push_back(q);
      return answer;
    };
  }
};

ImportResult ImportWith(const std::string& photos, const std::string& root, const std::string& link, Asked& asked) {
  const std::atomic<bool> cancel{false};
  return ImportFolder(ImportRequest{photos, false, "", link, asked.Asker()}, root, cancel, nullptr);
}

bool HasPicture(const ImportResult& result, const std::string& filePart) {
  for (const ImportedPicture& picture : result.pictures) {
    if (picture.filePart == filePart) return true;
  }
  return false;
}

// A photo whose own name cannot serve (a ".jpeg", a panorama) is linked where it can be; from
// another drive it is copied, once: a reading again keeps a copy that matches its photo, and
// copies only a photo that has changed.
TEST(ImportFiles, PhotosOfAnotherDriveAreCopiedOnceAndAgainOnlyWhenTheyChange) {
  ScratchFolder scratch;
  OtherDrive drive;
  if (!drive.Apart(scratch)) GTEST_SKIP() << "/dev/shm is no file system apart from the temporary folder";
  const std::string photos = drive.File("photos");
  ASSERT_TRUE(MakeFolderTree(photos));
  Write(photos + "/a.jpg", ReadWholeFile(Fixture("colour.jpg")));
  Write(photos + "/b.jpeg", ReadWholeFile(Fixture("colour.jpg")));
  Write(photos + "/wide.jpg", ReadWholeFile(Fixture("green_wide.jpg")));  // a panorama
  const std::string root = scratch.File("root") + "\\";
  const std::string link = LinkImportedFolder(root, photos);
  const std::string copyB = scratch.File("root/Linked/1/b.jpeg.jpg");
  const std::string copyWide = scratch.File("root/Linked/1/wide.jpg_.jpg");
  // Cancelled while copying: what the run copied goes again.
  {
    std::atomic<bool> cancel{false};
    const ImportResult cancelled =
        ImportFolder(ImportRequest{photos, false, "", link}, root, cancel, [&](const ImportProgress& p) {
          if (p.copying) cancel = true;
        });
    EXPECT_TRUE(cancelled.cancelled);
    EXPECT_FALSE(PathExists(copyB));
    EXPECT_FALSE(PathExists(copyWide));
  }
  Asked asked;
  const ImportResult first = ImportWith(photos, root, link, asked);
  EXPECT_TRUE(asked.questions.empty()) << "a few kilobytes are copied without a question";
  EXPECT_EQ(first.copied, 2);
  EXPECT_EQ(first.pictures.size(), 3u);
  EXPECT_EQ(ReadWholeFile(copyB), ReadWholeFile(photos + "/b.jpeg"));
  EXPECT_EQ(ReadWholeFile(copyWide), ReadWholeFile(photos + "/wide.jpg"));
  EXPECT_NE(StatOf(copyB).st_dev, StatOf(photos + "/b.jpeg").st_dev) << "a copy of its own";
  EXPECT_TRUE(HasPicture(first, "Folders\\1\\a")) << "a photo whose name serves needs nothing";

  const ino_t inodeB = StatOf(copyB).st_ino;
  const ino_t inodeWide = StatOf(copyWide).st_ino;
  const ImportResult again = ImportWith(photos, root, link, asked);
  EXPECT_EQ(again.copied, 0);
  EXPECT_EQ(again.pictures.size(), 3u);
  EXPECT_EQ(StatOf(copyB).st_ino, inodeB);
  EXPECT_EQ(StatOf(copyWide).st_ino, inodeWide);

  // An editor saves b.jpeg anew: its copy is made again; the panorama's stays.
  ASSERT_EQ(unlink((photos + "/b.jpeg").c_str()), 0);
  Write(photos + "/b.jpeg", ReadWholeFile(Fixture("photo_dune.jpg")));
  const ImportResult edited = ImportWith(photos, root, link, asked);
  EXPECT_EQ(edited.copied, 1);
  EXPECT_EQ(ReadWholeFile(copyB), ReadWholeFile(Fixture("photo_dune.jpg")));
  EXPECT_EQ(StatOf(copyWide).st_ino, inodeWide);
  EXPECT_TRUE(asked.questions.empty());
}

// More than a few megabytes of copies are asked about first: No copies nothing and leaves the
// photo out (a panorama comes under its own name, unpanned; read again, a copy from before stays
// in place); Yes copies.
TEST(ImportFiles, LargeCopiesAreAskedAboutAndNoCopiesNothing) {
  ScratchFolder scratch;
  OtherDrive drive;
  if (!drive.Apart(scratch)) GTEST_SKIP() << "/dev/shm is no file system apart from the temporary folder";
  const std::string photos = drive.File("photos");
  ASSERT_TRUE(MakeFolderTree(photos));
  Write(photos + "/a.jpg", ReadWholeFile(Fixture("colour.jpg")));
  // A photo of 11 MB: its pixels, then bytes that a decoder never reads.
  const std::string padding(11 * 1024 * 1024, '\0');
  const std::string big = ReadWholeFile(Fixture("colour.jpg")) + padding;
  Write(photos + "/big.jpeg", big);
  const std::string wide = ReadWholeFile(Fixture("green_wide.jpg")) + padding;  // a panorama
  Write(photos + "/wide.jpg", wide);
  const std::string root = scratch.File("root") + "\\";
  const std::string link = LinkImportedFolder(root, photos);
  const std::string copy = scratch.File("root/Linked/1/big.jpeg.jpg");

  Asked no;
  const ImportResult declined = ImportWith(photos, root, link, no);
  ASSERT_EQ(no.questions.size(), 1u);
  EXPECT_EQ(no.questions[0].kind, ImportQuestion::Kind::CopyPhotos);
  EXPECT_EQ(no.questions[0].files, 2);
  EXPECT_EQ(no.questions[0].bytes, big.size() + wide.size());
  EXPECT_EQ(declined.notCopied, 1);
  EXPECT_EQ(PassedOverDetails(declined, 10), "big.jpeg: it is on another drive, and it was not copied\n");
  EXPECT_FALSE(PathExists(copy));
  EXPECT_FALSE(PathExists(scratch.File("root/Linked/1/wide.jpg_.jpg")));
  // The panorama needs its link only to pan: it comes under its own name.
  EXPECT_EQ(declined.pictures.size(), 2u);
  EXPECT_TRUE(HasPicture(declined, "Folders\\1\\wide"));

  Asked yes;
  yes.answer = true;
  const ImportResult copied = ImportWith(photos, root, link, yes);
  EXPECT_EQ(yes.questions.size(), 1u);
  EXPECT_EQ(copied.copied, 2);
  EXPECT_TRUE(HasPicture(copied, "Linked\\1\\big.jpeg"));
  EXPECT_TRUE(HasPicture(copied, "Linked\\1\\wide.jpg_"));
  EXPECT_EQ(ReadWholeFile(copy), big);

  // Changed since: a No now keeps the copy made before, and its picture.
  Write(photos + "/big.jpeg", big + "more");
  const ImportResult kept = ImportWith(photos, root, link, no);
  ASSERT_EQ(no.questions.size(), 2u);
  EXPECT_EQ(no.questions[1].files, 1) << "the panorama's copy matches it";
  EXPECT_TRUE(HasPicture(kept, "Linked\\1\\big.jpeg"));
  EXPECT_TRUE(HasPicture(kept, "Linked\\1\\wide.jpg_"));
  EXPECT_EQ(kept.notCopied, 0);
  EXPECT_EQ(ReadWholeFile(copy), big);
}

// A photo that a cloud drive keeps online only is read only when the user says Yes: reading it
// would download it. Not read, it is named among the files passed over and in notRead, with the
// file parts that its picture may have. The system's marks are given to the listing as Windows
// gives them (Wine keeps none of them).
TEST(ImportFiles, PhotosKeptOnlineOnlyAreReadOnlyWhenTheUserSaysYes) {
  ScratchFolder scratch;
  const std::string photos = scratch.File("OneDrive");
  ASSERT_TRUE(MakeFolderTree(photos));
  Write(photos + "/a.jpg", ReadWholeFile(Fixture("colour.jpg")));
  Write(photos + "/c.jpg", ReadWholeFile(Fixture("photo_dune.jpg")));
  const std::string root = scratch.File("root") + "\\";
  const std::string link = LinkImportedFolder(root, photos);
  const std::atomic<bool> cancel{false};
  FolderListing listing = ListJpegFiles(photos, false, 100, cancel, nullptr);
  ASSERT_EQ(listing.files, (std::vector<std::string>{"a.jpg", "c.jpg"}));
  EXPECT_EQ(listing.facts[1].size, ReadWholeFile(photos + "/c.jpg").size());
  listing.facts[1].attributes = 0x20 | 0x200 | 0x400 | 0x1000 | 0x400000;  // OneDrive's online-only file

  for (const bool answer : {false, true}) {
    SCOPED_TRACE(answer);
    Asked asked;
    asked.answer = answer;
    const ImportResult result =
        ImportListedFiles(ImportRequest{photos, false, "", link, asked.Asker()}, root, listing, cancel, nullptr);
    ASSERT_EQ(asked.questions.size(), 1u);
    EXPECT_EQ(asked.questions[0].kind, ImportQuestion::Kind::DownloadOnlineOnly);
    EXPECT_EQ(asked.questions[0].files, 1);
    EXPECT_EQ(asked.questions[0].bytes, listing.facts[1].size);
    EXPECT_EQ(result.pictures.size(), answer ? 2u : 1u);
    EXPECT_EQ(result.onlineOnly, answer ? 0 : 1);
    if (!answer) {
      EXPECT_EQ(result.notRead, (std::vector<std::string>{"Folders\\1\\c", "Linked\\1\\c.jpg_"}));
      EXPECT_EQ(PassedOverDetails(result, 10), "c.jpg: it is kept online only, and reading it would download it\n");
      EXPECT_TRUE(ReadingFault(result).empty()) << "a set read again is not refused for it";
    }
  }
  // Without anybody to ask, nothing is downloaded.
  const ImportResult unasked = ImportListedFiles(ImportRequest{photos, false, "", link}, root, listing, cancel, nullptr);
  EXPECT_EQ(unasked.pictures.size(), 1u);
  EXPECT_EQ(unasked.onlineOnly, 1);
}

TEST(ImportFiles, JpegNames) {
  const std::pair<const char*, bool> cases[] = {
      {"a.jpg", true}, {"A.JPG", true}, {"b.jpeg", true}, {"c.JpEg", true}, {"d.jpe", false},
      {"e.png", false}, {".jpg", false}, {"jpg", false},  {"f.jpg.txt", false}, {"g.jpg ", false},
  };
  for (const auto& [name, jpeg] : cases) EXPECT_EQ(IsJpegName(name), jpeg) << name;
}

}  // namespace
}  // namespace lumivane
