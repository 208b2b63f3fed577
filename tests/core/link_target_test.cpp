// What a directory link below the picture root names on Windows, and which photo a file link
// stands for: pure rules, with the Windows behaviour they answer to in the cases. A junction
// reaches only a folder of a local volume (its name "\??\\\server\..." is no valid one), and a
// mapped drive's letter stands for its share only in the session that connected it.
#include <gtest/gtest.h>

#include "import/link_repair.h"
#include "import/link_target.h"

namespace lumivane {
namespace {

TEST(FolderLinkTarget, ALocalFolderGetsAJunctionAndANetworkFolderASymbolicLinkByItsNetworkPath) {
  const struct {
    const char* path;
    bool remoteDrive;
    const char* universal;
    LinkKind kind;
    const char* named;
  } cases[] = {
      {"C:\\Users\\Ann\\Pictures", false, "", LinkKind::Junction, "C:\\Users\\Ann\\Pictures"},
      {"D:\\", false, "", LinkKind::Junction, "D:\\"},
      {"\\\\?\\C:\\Photos", false, "", LinkKind::Junction, "C:\\Photos"},
      {"\\\\server\\share\\Photos", false, "", LinkKind::SymbolicLink, "\\\\server\\share\\Photos"},
      {"\\\\nas\\photos", false, "", LinkKind::SymbolicLink, "\\\\nas\\photos"},
      {"\\\\nas\\photos\\", false, "", LinkKind::SymbolicLink, "\\\\nas\\photos"},
      {"\\\\?\\UNC\\nas\\photos\\Trip", false, "", LinkKind::SymbolicLink, "\\\\nas\\photos\\Trip"},
      // A mapped drive: the share it stands for, in every session.
      {"N:\\Trip", true, "\\\\nas\\photos\\Trip", LinkKind::SymbolicLink, "\\\\nas\\photos\\Trip"},
      {"N:\\Trip", true, "\\\\?\\UNC\\nas\\photos\\Trip", LinkKind::SymbolicLink, "\\\\nas\\photos\\Trip"},
      // ... and none when the system tells no network path (a connection gone, Wine's drives).
      {"N:\\Trip", true, "", LinkKind::Refused, ""},
      {"N:\\Trip", true, "N:\\Trip", LinkKind::Refused, ""},
      // No folder that a link can name.
      {"\\\\server", false, "", LinkKind::Refused, ""},
      {"\\\\server\\", false, "", LinkKind::Refused, ""},
      {"\\\\.\\pipe\\x", false, "", LinkKind::Refused, ""},
      {"Photos", false, "", LinkKind::Refused, ""},
  };
  for (const auto& c : cases) {
    const LinkTarget target = FolderLinkTargetFor(c.path, c.remoteDrive, c.universal);
    EXPECT_EQ(target.kind, c.kind) << c.path << " " << c.universal;
    EXPECT_EQ(target.path, c.named) << c.path << " " << c.universal;
  }
}

TEST(FolderLinkTarget, TheLinksDataNamesTheFolderInTheFormTheSystemReads) {
  const struct {
    const char* dos;
    const char* nt;
  } cases[] = {
      {"C:\\Users\\Ann\\Pictures", "\\??\\C:\\Users\\Ann\\Pictures"},
      {"\\\\nas\\photos\\Trip", "\\??\\UNC\\nas\\photos\\Trip"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NtLinkName(c.dos), c.nt);
    EXPECT_EQ(DosLinkName(c.nt), c.dos);
  }
  EXPECT_TRUE(IsNetworkPath("\\\\nas\\photos"));
  EXPECT_FALSE(IsNetworkPath("C:\\nas"));
}

TEST(FileLinkPhoto, AFileLinkStandsForThePhotoOfItsName) {
  const struct {
    const char* filePart;
    const char* photo;
  } cases[] = {
      {"Linked\\3\\wide.jpg_", "C:\\Trip\\wide.jpg"},  // a panorama
      {"Linked\\3\\sub\\other.jpeg", "C:\\Trip\\sub\\other.jpeg"},
      {"Linked\\3\\ends_.jpg", "C:\\Trip\\ends_.jpg"},
      {"linked\\3\\x.JPEG_", "C:\\Trip\\x.JPEG"},
      {"Folders\\3\\Dune", ""},  // the photo's own name: no file link
      {"Linked\\4\\a.jpeg", ""},  // another set's
      {"Linked\\3\\", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(PhotoOfFileLink("Folders\\3", "C:\\Trip", c.filePart), c.photo) << c.filePart;
}

}  // namespace
}  // namespace lumivane
