// The import's files and links on a POSIX system (the Windows edges are tested under Wine).
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <fstream>

#include "core/test_files.h"
#include "import/folder_link.h"
#include "import/folder_listing.h"
#include "import/image_set_import.h"
#include "import/photo_files.h"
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

TEST(ImportFiles, JpegNames) {
  const std::pair<const char*, bool> cases[] = {
      {"a.jpg", true}, {"A.JPG", true}, {"b.jpeg", true}, {"c.JpEg", true}, {"d.jpe", false},
      {"e.png", false}, {".jpg", false}, {"jpg", false},  {"f.jpg.txt", false}, {"g.jpg ", false},
  };
  for (const auto& [name, jpeg] : cases) EXPECT_EQ(IsJpegName(name), jpeg) << name;
}

}  // namespace
}  // namespace lumivane
