// The directory links of the picture root against the real file system: a network folder
// (a share that Wine maps to a folder of the prefix, $WINEPREFIX/dosdevices/unc/<server>/<share>),
// a mapped network drive, and links that went wrong being made right again.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/exceptions.h"
#include "base/wide_text_win32.h"
#include "core/test_files.h"
#include "import/folder_link.h"
#include "import/image_set_import.h"
#include "import/link_repair.h"
#include "import/photo_files.h"
#include "import/picture_root.h"
#include "win/wine_network.h"
#include "win/utf8_files.h"

namespace lumivane {
namespace {

// A folder of the test's own, removed afterwards without following any link inside it.
class TempFolder {
 public:
  explicit TempFolder(const std::string& parent = "") {
    static int serial = 0;
    std::string base = parent;
    if (base.empty()) {
      wchar_t temp[MAX_PATH];
      GetTempPathW(MAX_PATH, temp);
      base = Utf8FromWide(temp);
    } else {
      base += "\\";
    }
    path_ = base + "lumivane-links-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++serial);
    MakeFolderTree(path_);
  }
  ~TempFolder() { RemoveFolderTree(path_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "\\" + name; }

 private:
  std::string path_;
};

// A folder of photos: by their path below it, their bytes. A panorama and a ".jpeg" need file
// links of their own.
std::map<std::string, std::string> WritePhotos(const std::string& folder) {
  const std::map<std::string, std::string> photos = {
      {"Dune.jpg", ReadWholeFile(Fixture("photo_dune.jpg"))},
      {"green_wide.jpg", ReadWholeFile(Fixture("green_wide.jpg"))},
      {"sub\\other.jpeg", ReadWholeFile(Fixture("colour.jpg"))},
  };
  MakeFolderTree(folder + "\\sub");
  for (const auto& [name, bytes] : photos) WriteFileAt(folder + "\\" + name, bytes);
  return photos;
}

// Every picture of the reading opens, through the root, as the photo it stands for.
void ExpectEveryPictureShown(const ImportResult& result, const std::string& root,
                             const std::map<std::string, std::string>& photos) {
  ASSERT_EQ(result.pictures.size(), photos.size());
  std::multiset<std::string> shown;
  std::multiset<std::string> wanted;
  for (const ImportedPicture& picture : result.pictures) shown.insert(ReadFileAt(root + picture.filePart + ".jpg"));
  for (const auto& [name, bytes] : photos) wanted.insert(bytes);
  EXPECT_TRUE(shown == wanted) << "a picture does not open as its photo through the root";
}

ImportResult Read(const std::string& folder, const std::string& root, const std::string& link) {
  const std::atomic<bool> cancel{false};
  return ImportFolder(ImportRequest{folder, true, "", link}, root, cancel, nullptr);
}

TEST(NetworkFolder, AShareFolderIsLinkedByItsNetworkPathAndEveryPictureOpensThroughTheRoot) {
  Share share;
  ASSERT_TRUE(share.Ready()) << "no Wine prefix to map a share in";
  const std::string folder = share.Path() + "\\Trip 写真";
  const auto photos = WritePhotos(folder);
  TempFolder temp;
  const std::string root = temp / "Pictures\\";

  // Wine 8 answers that it made the symbolic link and makes none: only the check after making
  // finds that out, and the link is made another way.
  const std::string link = LinkImportedFolder(root, folder);
  EXPECT_TRUE(IsFolderLink(root + link));
  EXPECT_TRUE(FolderLinkNames(root + link, folder));
  const ImportResult result = Read(folder, root, link);
  ExpectEveryPictureShown(result, root, photos);

  RemoveImportedLinks(root, link);
  EXPECT_FALSE(PathExists(root + link));
  for (const auto& [name, bytes] : photos) EXPECT_TRUE(ReadFileAt(folder + "\\" + name) == bytes) << name;
}

TEST(NetworkFolder, AMappedDriveWithoutItsNetworkPathIsRefusedBeforeAnythingIsRead) {
  ScratchFolder scratch;
  WritePhotos(scratch.Path() + "\\Trip");
  NetworkDrive drive(scratch.Path());
  ASSERT_TRUE(drive.Defined());
  const std::string folder = drive.Root() + "Trip";
  ASSERT_TRUE(FolderExists(folder));

  TempFolder temp;
  const std::string root = temp / "Pictures\\";
  try {
    LinkImportedFolder(root, folder);
    ADD_FAILURE() << "a link to a drive letter that stands for a share in one session alone was made";
  } catch (const Exception& e) {
    EXPECT_NE(e.Message().find("network drive"), std::string::npos) << e.Message();
    EXPECT_NE(e.Message().find("network path"), std::string::npos) << e.Message();
    EXPECT_NE(e.Message().find("copy the photos"), std::string::npos) << e.Message();
  }
  EXPECT_TRUE(SubFolderNames(root + "Folders").empty()) << "nothing is left of the link";
}

// An installed set's folder moved (an x86 installation replaced by an x64 one), the user's root
// deleted, a set's link pointing at another folder: each link is made right again, a link whose
// folder is not there now stays, and nothing but links is touched.
TEST(RepairLinks, EveryLinkThatLeadsNowhereOrElsewhereIsMadeAgain) {
  TempFolder temp;
  const std::string oldInstall = temp / "Program Files (x86)\\Lumivane\\Images";
  const std::string newInstall = temp / "Program Files\\Lumivane\\Images";
  const std::string dune = ReadWholeFile(Fixture("photo_dune.jpg"));
  for (const std::string& images : {oldInstall, newInstall}) {
    ASSERT_TRUE(MakeFolderTree(images + "\\weather"));
    WriteFileAt(images + "\\weather\\Dune.jpg", dune);
  }
  ASSERT_TRUE(MakeFolderTree(newInstall + "\\autumn"));  // a set that the new installation brings
  WriteFileAt(newInstall + "\\autumn\\Dune.jpg", dune);
  const std::string trip = temp / "Trip";
  const auto photos = WritePhotos(trip);
  const std::string other = temp / "Other";
  WritePhotos(other);
  ASSERT_TRUE(RemoveFile(other + "\\Dune.jpg"));
  const std::string away = temp / "Away";  // a drive that is not there now
  WritePhotos(away);

  const std::string root = temp / "Pictures\\";
  // The test's own root, made as the user's is.
  ASSERT_TRUE(MakeFolderTree(root + "Folders"));
  ASSERT_TRUE(MakeFolderLink(root + "weather", oldInstall + "\\weather"));
  const std::string tripLink = LinkImportedFolder(root, trip);
  const std::string awayLink = LinkImportedFolder(root, away);
  const ImportResult read = Read(trip, root, tripLink);
  ExpectEveryPictureShown(read, root, photos);
  LinkedSet tripSet{tripLink, trip, {}};
  for (const ImportedPicture& picture : read.pictures) tripSet.fileParts.push_back(picture.filePart);
  const LinkedSet awaySet{awayLink, away, {}};

  // The old installation goes; the trip's link is pointed at another folder; the away folder's
  // drive is unplugged.
  ASSERT_TRUE(RemoveFolderTree(temp / "Program Files (x86)"));
  ASSERT_TRUE(RemoveFolderLink(root + tripLink));
  ASSERT_TRUE(MakeFolderLink(root + tripLink, other));
  ASSERT_TRUE(MoveFileW(WideFromUtf8(away).c_str(), WideFromUtf8(away + " unplugged").c_str()));

  LinkRepair repair = RepairLinks(root, newInstall, {tripSet, awaySet});
  EXPECT_TRUE(repair.unmade.empty()) << (repair.unmade.empty() ? "" : repair.unmade.front());
  EXPECT_EQ(repair.remade, 3);  // weather, autumn, the trip
  EXPECT_TRUE(ReadFileAt(root + "weather\\Dune.jpg") == dune);
  EXPECT_TRUE(ReadFileAt(root + "autumn\\Dune.jpg") == dune);
  ExpectEveryPictureShown(read, root, photos);
  // The link of a folder that is not there now stays, and leads to it when it is back.
  ASSERT_TRUE(MoveFileW(WideFromUtf8(away + " unplugged").c_str(), WideFromUtf8(away).c_str()));
  EXPECT_TRUE(FolderLinkNames(root + awayLink, away));

  // Links that are right stay as they are.
  repair = RepairLinks(root, newInstall, {tripSet, awaySet});
  EXPECT_EQ(repair.remade, 0);
  EXPECT_TRUE(repair.unmade.empty());

  // The root deleted: it comes back with every link, the file links of single photos among them.
  ASSERT_TRUE(RemoveFolderTree(root.substr(0, root.size() - 1)));
  repair = RepairLinks(root, newInstall, {tripSet, awaySet});
  EXPECT_TRUE(repair.unmade.empty());
  EXPECT_EQ(repair.remade, 4 + 2);  // weather, autumn, both sets' links; the panorama's and the .jpeg's file links
  ExpectEveryPictureShown(read, root, photos);
  EXPECT_TRUE(ReadFileAt(root + "weather\\Dune.jpg") == dune);

  // A folder of its own where a link belongs is never touched.
  ASSERT_TRUE(RemoveFolderLink(root + "autumn"));
  ASSERT_TRUE(MakeFolderTree(root + "autumn"));
  WriteFileAt(root + "autumn\\mine.txt", "mine");
  repair = RepairLinks(root, newInstall, {});
  ASSERT_EQ(repair.unmade.size(), 1u);
  EXPECT_EQ(ReadFileAt(root + "autumn\\mine.txt"), "mine");

  ASSERT_TRUE(RemoveFolderTree(root.substr(0, root.size() - 1)));
  for (const auto& [name, bytes] : photos) EXPECT_TRUE(ReadFileAt(trip + "\\" + name) == bytes) << name;
  EXPECT_TRUE(ReadFileAt(newInstall + "\\weather\\Dune.jpg") == dune);
}

}  // namespace
}  // namespace lumivane
