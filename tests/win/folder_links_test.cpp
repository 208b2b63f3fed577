// The directory links of the picture root against the real file system: a network folder
// (a share that Wine maps to a folder of the prefix, $WINEPREFIX/dosdevices/unc/<server>/<share>),
// a mapped network drive, and links that went wrong being made right again.
#include <windows.h>
#include <winioctl.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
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

namespace lumivane {
namespace {

std::string ReadFileAt(const std::string& path) {
  std::FILE* file = _wfopen(WideFromUtf8(path).c_str(), L"rb");
  if (file == nullptr) return "(missing)";
  std::string bytes;
  char buffer[65536];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, got);
  std::fclose(file);
  return bytes;
}

void WriteFileAt(const std::string& path, const std::string& bytes) {
  std::FILE* file = _wfopen(WideFromUtf8(path).c_str(), L"wb");
  ASSERT_NE(file, nullptr) << path;
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
}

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

// Wine's own path of the prefix's "dosdevices" folder, where "unc\<server>\<share>" stands for
// the share \\<server>\<share>.
std::string DosDevices() {
  wchar_t prefix[MAX_PATH] = {};
  const DWORD n = GetEnvironmentVariableW(L"WINEPREFIX", prefix, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return {};
  std::string path = "Z:" + Utf8FromWide(prefix) + "/dosdevices";
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

// A share of a server of the test's own: \\<server>\photos, with the folder Wine maps it to.
class Share {
 public:
  Share() : server_("lumivane-nas-" + std::to_string(GetCurrentProcessId())) {
    const std::string devices = DosDevices();
    if (devices.empty()) return;
    folder_ = devices + "\\unc\\" + server_ + "\\photos";
    MakeFolderTree(folder_);
  }
  ~Share() {
    if (!folder_.empty()) RemoveFolderTree(DosDevices() + "\\unc\\" + server_);
  }
  bool Ready() const { return !folder_.empty() && FolderExists(Path()); }
  std::string Path() const { return "\\\\" + server_ + "\\photos"; }
  const std::string& Folder() const { return folder_; }

 private:
  std::string server_;
  std::string folder_;
};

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

// Wine's mount manager makes a drive letter a network drive, as the machine's own drives are
// made; the system tells no network path for it then, as Windows tells none for a drive whose
// connection is gone.
class NetworkDrive {
 public:
  NetworkDrive(wchar_t letter, const std::string& unixFolder) : letter_(letter) { defined_ = Define(unixFolder); }
  ~NetworkDrive() {
    if (defined_) Define("");
  }
  bool Defined() const { return defined_ && GetDriveTypeW(Root().c_str()) == DRIVE_REMOTE; }
  std::wstring Root() const { return std::wstring(1, letter_) + L":\\"; }

 private:
  // Wine's own request to its mount manager (winecfg's): an empty folder removes the drive.
  struct UnixDrive {
    ULONG size;
    ULONG type;
    ULONG fsType;
    DWORD serial;
    ULONGLONG unixDevice;
    WCHAR letter;
    USHORT mountPointOffset;
    USHORT deviceOffset;
    USHORT labelOffset;
  };
  bool Define(const std::string& unixFolder) {
    HANDLE manager = CreateFileW(L"\\\\.\\MountPointManager", GENERIC_READ | GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    if (manager == INVALID_HANDLE_VALUE) return false;
    std::vector<char> request(sizeof(UnixDrive) + unixFolder.size() + 1, '\0');
    UnixDrive drive{};
    drive.size = static_cast<ULONG>(request.size());
    drive.type = unixFolder.empty() ? DRIVE_NO_ROOT_DIR : DRIVE_REMOTE;
    drive.letter = static_cast<WCHAR>(towlower(letter_));
    drive.mountPointOffset = unixFolder.empty() ? 0 : static_cast<USHORT>(sizeof(UnixDrive));
    std::memcpy(request.data(), &drive, sizeof drive);
    std::memcpy(request.data() + sizeof drive, unixFolder.c_str(), unixFolder.size());
    DWORD returned = 0;
    const DWORD defineUnixDrive = CTL_CODE('m', 32, METHOD_BUFFERED, FILE_READ_ACCESS | FILE_WRITE_ACCESS);
    const BOOL done = DeviceIoControl(manager, defineUnixDrive, request.data(), static_cast<DWORD>(request.size()),
                                      nullptr, 0, &returned, nullptr);
    CloseHandle(manager);
    return done != FALSE;
  }

  wchar_t letter_;
  bool defined_ = false;
};

// The Unix path of a folder, as Wine tells it.
std::string UnixFolder(const std::string& windowsPath) {
  using UnixFileName = char*(CDECL*)(LPCWSTR);
  auto toUnix = reinterpret_cast<UnixFileName>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  if (toUnix == nullptr) return {};
  char* unix = toUnix(WideFromUtf8(windowsPath).c_str());
  if (unix == nullptr) return {};
  const std::string path = unix;
  HeapFree(GetProcessHeap(), 0, unix);
  return path;
}

TEST(NetworkFolder, AMappedDriveWithoutItsNetworkPathIsRefusedBeforeAnythingIsRead) {
  ScratchFolder scratch;
  const std::string unixFolder = UnixFolder(scratch.Path());
  ASSERT_FALSE(unixFolder.empty()) << scratch.Path();
  WritePhotos(scratch.Path() + "\\Trip");
  wchar_t letter = 0;
  for (wchar_t l = L'Q'; l <= L'Y' && letter == 0; ++l) {
    if (GetDriveTypeW((std::wstring(1, l) + L":\\").c_str()) == DRIVE_NO_ROOT_DIR) letter = l;
  }
  ASSERT_NE(letter, 0);
  NetworkDrive drive(letter, unixFolder);
  ASSERT_TRUE(drive.Defined());
  const std::string folder = Utf8FromWide(drive.Root()) + "Trip";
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
