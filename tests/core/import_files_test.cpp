// The import's files and links on a POSIX system (the Windows edges are tested under Wine).
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>

#include "core/test_files.h"
#include "import/folder_link.h"
#include "import/folder_listing.h"
#include "import/photo_files.h"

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

TEST(ImportFiles, JpegNames) {
  const std::pair<const char*, bool> cases[] = {
      {"a.jpg", true}, {"A.JPG", true}, {"b.jpeg", true}, {"c.JpEg", true}, {"d.jpe", false},
      {"e.png", false}, {".jpg", false}, {"jpg", false},  {"f.jpg.txt", false}, {"g.jpg ", false},
  };
  for (const auto& [name, jpeg] : cases) EXPECT_EQ(IsJpegName(name), jpeg) << name;
}

}  // namespace
}  // namespace lumivane
