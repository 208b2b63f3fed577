// The configuration program's image sets made from folders, in this process on a fresh
// HKEY_CURRENT_USER: the File menu's commands, the dialog "New Image Set from Folder" and the
// progress window driven with the messages a user's input sends, from a second thread while the
// windows run their modal loops.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

#include "base/wide_text_win32.h"
#include "cfg/execute.h"
#include "cfg/import_progress_form.h"
#include "cfg/main_form.h"
#include "core/store_fixture.h"
#include "core/test_files.h"
#include "import/imported_sets.h"
#include "import/photo_files.h"
#include "import/picture_root.h"
#include "store/registry_win32.h"
#include "store/scr_registry.h"
#include "store/store_layout.h"
#include "store/system_settings_win32.h"
#include "ui/application.h"
#include "win/compiled_help.h"
#include "win/current_user_override.h"
#include "win/dialog_answer.h"
#include "win/message_wait.h"
#include "win/wine_network.h"

namespace lumivane {
namespace {

namespace fs = std::filesystem;

// Waits on a thread of its own for a visible window of this process with that class, then does
// with it what a user would (from that thread: sending to the window, as input does).
class WindowDriver {
 public:
  WindowDriver(const char* className, std::function<void(HWND)> drive)
      : className_(className), drive_(std::move(drive)) {
    thread_ = std::thread([this] { Run(); });
  }
  ~WindowDriver() {
    stop_ = true;
    thread_.join();
  }
  bool Driven() const { return driven_; }

 private:
  void Run() {
    for (int i = 0; i < 1000 && !stop_; ++i) {
      HWND window = FindWindowA(className_, nullptr);
      if (window != nullptr && IsWindowVisible(window)) {
        drive_(window);
        driven_ = true;
        return;
      }
      Sleep(20);
    }
  }
  const char* className_;
  std::function<void(HWND)> drive_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> driven_{false};
  std::thread thread_;
};

// The n-th child of a class (0: the first).
HWND Child(HWND parent, const char* className, int n = 0) {
  HWND child = nullptr;
  for (int i = 0; i <= n; ++i) child = FindWindowExA(parent, child, className, nullptr);
  return child;
}

std::string TextOf(HWND window) {
  char text[512] = {};
  SendMessageA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  return text;
}

// What the dialog's fields got and showed.
struct DialogSeen {
  std::string defaultName;
};

// Fills the dialog as typing does (each text raises its change notice), then presses a button.
std::function<void(HWND)> FillNewSetDialog(const std::string& folder, bool subFolders, const std::string& name,
                                           const std::string& credits, const char* button, DialogSeen* seen) {
  return [=](HWND dialog) {
    SendMessageA(Child(dialog, "Edit", 0), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(folder.c_str()));
    if (seen != nullptr) seen->defaultName = TextOf(Child(dialog, "Edit", 1));
    if (!name.empty()) SendMessageA(Child(dialog, "Edit", 1), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(name.c_str()));
    SendMessageA(Child(dialog, "Edit", 2), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(credits.c_str()));
    if (subFolders) SendMessageA(FindWindowExA(dialog, nullptr, "Button", "&Include sub-folders"), BM_CLICK, 0, 0);
    PostMessageA(FindWindowExA(dialog, nullptr, "Button", button), BM_CLICK, 0, 0);
  };
}

// The folder links below the user's picture root.
std::set<std::string> FolderLinks() {
  std::set<std::string> links;
  WIN32_FIND_DATAA found;
  HANDLE find = FindFirstFileA((UserPictureRoot() + "Folders\\*").c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return links;
  do {
    const std::string name = found.cFileName;
    if (name != "." && name != "..") links.insert("Folders\\" + name);
  } while (FindNextFileA(find, &found));
  FindClose(find);
  return links;
}

class ImageSetsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Application.Initialize(); }

  void SetUp() override {
    PutText(registry(), store::kGeneralKey, "Root", FixtureRoot());
    PutText(registry(), store::kGeneralKey, "CurrentImageSet", "Colours");
    PutNumber(registry(), store::kGeneralKey, "Virgin", 0);
    PutEntries(registry(), store::kImageSetsKey, {"Colours=blue", "All Image Sets="});
    PutEntries(registry(), store::ImageSetKey("Colours"), {"Red=red1", "Blue=blue1"});
    PutEntries(registry(), store::ImageSetKey("All Image Sets"), {"Red=red1"});
    // The user's folder of photos: "Trip" with three, one of them below a sub-folder.
    trip_ = fs::path(photos_.Path()) / "Trip";
    fs::create_directories(trip_ / "day two");
    fs::copy_file(Fixture("red.jpg"), trip_ / "b_red-sun.jpg");
    fs::copy_file(Fixture("blue.jpg"), trip_ / "a blue sea.JPG");
    fs::copy_file(Fixture("green_wide.jpg"), trip_ / "day two" / "green.jpg");
    linksBefore_ = FolderLinks();
  }
  // The links that the test's sets made go with the test's folder of photos.
  void TearDown() override {
    for (const std::string& link : FolderLinks()) {
      if (linksBefore_.count(link) == 0) RemoveImportedLinks(UserPictureRoot(), link);
    }
  }

  static RegistryBackend& registry() { return CurrentUserRegistry(); }

  std::unique_ptr<TMain> Make() {
    auto main = std::make_unique<TMain>(registry(), CurrentSystemSettings());
    ShowWindow(main->Handle(), SW_SHOWNOACTIVATE);
    PumpFor(50);
    return main;
  }
  static void Choose(TMain& main, TMenuItem& item) {
    SendMessageA(main.Handle(), WM_COMMAND, MAKEWPARAM(item.Command(), 0), 0);
  }
  static std::vector<std::string> Items(TMain& main) {
    std::vector<std::string> items;
    for (int i = 0; i < main.ImageList.Count(); ++i) {
      items.push_back(main.ImageList.Item(i) + (main.ImageList.Checked(i) ? "+" : "-"));
    }
    return items;
  }
  static std::string ChosenSet(TMain& main) { return main.ImageSetList.Item(main.ImageSetList.ItemIndex()); }
  // The new set made through the dialog, as a user fills it.
  static void NewSet(TMain& main, const std::string& folder, bool subFolders = true, const std::string& name = "",
                     DialogSeen* seen = nullptr) {
    WindowDriver driver("TNewImageSetDlg", FillNewSetDialog(folder, subFolders, name, "Ann", "OK", seen));
    Choose(main, *main.FileNewImageSet);
    EXPECT_TRUE(driver.Driven());
  }

  CurrentUserOverride override_;
  ScratchFolder photos_;
  fs::path trip_;
  std::set<std::string> linksBefore_;
};

TEST_F(ImageSetsTest, ANewSetFromAFolderIsChosenShownAndStoredAtApply) {
  auto main = Make();
  // An installed set cannot be deleted or read again.
  EXPECT_TRUE(main->FileNewImageSet->Enabled());
  EXPECT_FALSE(main->FileDeleteImageSet->Enabled());
  EXPECT_FALSE(main->FileRefreshImageSet->Enabled());

  DialogSeen seen;
  NewSet(*main, trip_.string(), true, "", &seen);
  EXPECT_EQ(seen.defaultName, "Trip");
  EXPECT_EQ(ChosenSet(*main), "Trip");
  EXPECT_EQ(main->ImageSetList.Count(), 3);
  EXPECT_EQ(Items(*main), (std::vector<std::string>{"a blue sea+", "b red sun+", "green+"}))
      << "titles from the file names, in their order";
  // Its first picture on show at once, no timer, the window modified.
  EXPECT_EQ(main->ImageList.ItemIndex(), 0);
  EXPECT_EQ(main->Title.Text(), "a blue sea");
  EXPECT_EQ(main->Credits.Text(), "Ann");
  EXPECT_FALSE(main->Timer.Enabled());
  EXPECT_TRUE(main->FModified);
  EXPECT_TRUE(main->FileDeleteImageSet->Enabled());
  EXPECT_TRUE(main->FileRefreshImageSet->Enabled());
  EXPECT_EQ(main->FSettings->Values.CurrentImageSet, "Trip");
  // Nothing stored before Apply.
  EXPECT_EQ(StoredEntries(registry(), store::kImageSetsKey).size(), 2u);

  main->ApplyChanges();
  EXPECT_EQ(StoredEntries(registry(), store::kImageSetsKey),
            (std::vector<std::string>{"Colours=blue", "All Image Sets=", "Trip="}));
  const std::vector<std::string> entries = StoredEntries(registry(), store::ImageSetKey("Trip"));
  ASSERT_EQ(entries.size(), 3u);
  const auto record = ReadImportedSet(registry(), "Trip");
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->folder, trip_.string());
  EXPECT_TRUE(record->includeSubFolders);
  EXPECT_EQ(record->credits, "Ann");
  EXPECT_EQ(entries[0], "a blue sea*Ann=" + record->link + "\\a blue sea1");
  TScrRegistry general(registry(), store::kGeneralKey);
  EXPECT_EQ(general.ScrReadString("CurrentImageSet", ""), "Trip");
  EXPECT_EQ(general.ScrReadString("Root", ""), main->FSettings->Values.Root);

  // A second set from the same folder gets a name of its own; a name typed is taken.
  NewSet(*main, trip_.string() + "\\", false, "", &seen);
  EXPECT_EQ(seen.defaultName, "Trip (2)");
  EXPECT_EQ(Items(*main), (std::vector<std::string>{"a blue sea+", "b red sun+"}));
  NewSet(*main, trip_.string(), false, "Holiday");
  EXPECT_EQ(ChosenSet(*main), "Holiday");
}

// An imported set is the user's own photos: no publisher's link over them, no credits button, and
// its first picture on show, right after the import and after a restart alike.
TEST_F(ImageSetsTest, AnImportedSetShowsItsFirstPhotoWithoutThePublishersLinkAlsoAfterARestart) {
  {
    auto main = Make();
    ASSERT_EQ(ChosenSet(*main), "Colours");
    EXPECT_TRUE(IsWindowVisible(main->WebLink.Handle())) << "over a credits picture";
    NewSet(*main, trip_.string());
    EXPECT_FALSE(IsWindowVisible(main->WebLink.Handle()));
    EXPECT_FALSE(main->InfoBtn->Enabled());
    EXPECT_EQ(main->Title.Text(), "a blue sea");
    main->ApplyChanges();
  }
  auto main = Make();
  ASSERT_EQ(ChosenSet(*main), "Trip");
  EXPECT_EQ(main->ImageList.ItemIndex(), 0);
  EXPECT_EQ(main->Title.Text(), "a blue sea");
  EXPECT_EQ(main->Credits.Text(), "Ann");
  EXPECT_FALSE(IsWindowVisible(main->WebLink.Handle()));
  EXPECT_FALSE(main->InfoBtn->Enabled());
  // Back to a set with a credits picture: its link and button as before.
  main->ImageSetList.SetItemIndex(0);
  main->ImageSetListChange();
  EXPECT_TRUE(IsWindowVisible(main->WebLink.Handle()));
  EXPECT_FALSE(main->InfoBtn->Enabled()) << "its credits picture on show";
}

// The status bar counts the photos and the files passed over; a double click on it names them.
TEST_F(ImageSetsTest, TheFilesPassedOverAreNamedWithWhy) {
  std::ofstream((trip_ / "broken.jpg").string(), std::ios::binary) << "no photo";
  auto main = Make();
  NewSet(*main, trip_.string());
  EXPECT_EQ(main->StatusBar.PanelText(1), "3 photos, 1 file passed over (double-click here for its name)");
  DialogAnswer ok("Files Passed Over", IDOK);
  NMMOUSE click{};
  click.hdr.hwndFrom = main->StatusBar.Handle();
  click.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(main->StatusBar.Handle()));
  click.hdr.code = NM_DBLCLK;
  click.dwItemSpec = 1;
  SendMessageW(main->Handle(), WM_NOTIFY, click.hdr.idFrom, reinterpret_cast<LPARAM>(&click));
  EXPECT_TRUE(ok.Answered());
  EXPECT_NE(ok.Text().find("broken.jpg: it is no JPEG photo that can be shown"), std::string::npos) << ok.Text();
}

// The close question covers a new set: OK stores it; Cancel drops it, and the links made for it.
TEST_F(ImageSetsTest, TheCloseQuestionCoversANewSet) {
  for (const int answer : {IDCANCEL, IDOK}) {
    auto main = Make();
    NewSet(*main, trip_.string());
    ASSERT_EQ(ChosenSet(*main), "Trip");
    const std::set<std::string> links = FolderLinks();
    {
      DialogAnswer box("Confirm", answer);
      SendMessageA(main->Handle(), WM_CLOSE, 0, 0);
      EXPECT_TRUE(box.Answered());
    }
    EXPECT_EQ(main->Handle(), nullptr);
    EXPECT_EQ(StoredEntries(registry(), store::kImageSetsKey).size(), answer == IDOK ? 3u : 2u);
    EXPECT_EQ(ReadImportedSet(registry(), "Trip").has_value(), answer == IDOK);
    if (answer == IDCANCEL) {
      EXPECT_EQ(FolderLinks().size() + (links.empty() ? 0 : 1), links.size());
    }
  }
}

TEST_F(ImageSetsTest, CancelOrAFolderThatIsNotThereAddsNothing) {
  auto main = Make();
  {
    WindowDriver driver("TNewImageSetDlg", FillNewSetDialog(trip_.string(), false, "", "", "Cancel", nullptr));
    Choose(*main, *main->FileNewImageSet);
    EXPECT_TRUE(driver.Driven());
  }
  {
    // A folder that is not there: the dialog says so and stays; then Cancel.
    DialogAnswer box("New Image Set from Folder", IDOK);
    WindowDriver driver("TNewImageSetDlg", [&](HWND dialog) {
      FillNewSetDialog((trip_ / "nowhere").string(), false, "", "", "OK", nullptr)(dialog);
      for (int i = 0; i < 500 && !box.Answered(); ++i) Sleep(20);
      PostMessageA(FindWindowExA(dialog, nullptr, "Button", "Cancel"), BM_CLICK, 0, 0);
    });
    Choose(*main, *main->FileNewImageSet);
    EXPECT_TRUE(box.Answered());
    EXPECT_NE(box.Text().find("cannot be found"), std::string::npos) << box.Text();
  }
  EXPECT_EQ(main->ImageSetList.Count(), 2);
  EXPECT_EQ(main->FCatalogue->Sets.size(), 2u);
  EXPECT_FALSE(main->FModified);
}

// Every picture of the set opens, through the picture root, as the photo of the folder it stands
// for (the same bytes).
void ExpectPicturesOfTheFolder(TMain& main, int set, const fs::path& folder) {
  std::multiset<std::string> photos;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) photos.insert(ReadWholeFile(entry.path().string()));
  }
  std::multiset<std::string> shown;
  for (int i = 0; i < main.FCatalogue->PictureCount(set); ++i) {
    shown.insert(ReadWholeFile(main.FSettings->Values.Root + main.FCatalogue->PictureFile(set, i) + ".jpg"));
  }
  EXPECT_TRUE(shown == photos) << "a picture does not open as its photo through the root";
}

int SetIndex(TMain& main, const std::string& name) {
  for (int i = 0; i < static_cast<int>(main.FCatalogue->Sets.size()); ++i) {
    if (main.FCatalogue->SetName(i) == name) return i;
  }
  return -1;
}

// A folder of a network share works: its set is made, stored, and shown through the root.
TEST_F(ImageSetsTest, AFolderOfANetworkShareBecomesASetShownThroughTheRoot) {
  Share share;
  ASSERT_TRUE(share.Ready());
  const fs::path folder = share.Path() + "\\Trip";
  fs::copy(trip_, folder, fs::copy_options::recursive);
  auto main = Make();
  NewSet(*main, folder.string());
  EXPECT_EQ(Items(*main), (std::vector<std::string>{"a blue sea+", "b red sun+", "green+"}));
  main->ApplyChanges();
  const int set = SetIndex(*main, "Trip");
  ASSERT_GE(set, 0);
  EXPECT_EQ(ReadImportedSet(registry(), "Trip")->folder, folder.string());
  ExpectPicturesOfTheFolder(*main, set, folder);
  main.reset();
  for (const std::string& link : FolderLinks()) {
    if (linksBefore_.count(link) == 0) RemoveImportedLinks(UserPictureRoot(), link);
  }
}

// A mapped network drive whose network path is not told is refused before anything is read: the
// user is told why and what to do, and nothing is added.
TEST_F(ImageSetsTest, AMappedDriveWithoutItsNetworkPathIsRefusedWithWhatToDo) {
  NetworkDrive drive(trip_.parent_path().string());
  ASSERT_TRUE(drive.Defined());
  auto main = Make();
  main->ReadPhotos = [&](const ImportRequest&, const std::string&, const std::atomic<bool>&,
                         const std::function<void(const ImportProgress&)>&) -> ImportResult {
    ADD_FAILURE() << "the folder was read";
    return {};
  };
  {
    DialogAnswer box("New Image Set from Folder", IDOK);
    NewSet(*main, drive.Root() + "Trip");
    EXPECT_TRUE(box.Answered());
    EXPECT_NE(box.Text().find("network drive"), std::string::npos) << box.Text();
  }
  EXPECT_EQ(main->FCatalogue->Sets.size(), 2u);
  EXPECT_FALSE(main->FModified);
  EXPECT_EQ(FolderLinks(), linksBefore_);
}

// Links that went wrong are made again: when the program starts (the picture root deleted, with
// the file link of the set's panorama), and at Refresh (the set's link pointed at another folder
// while the program runs).
TEST_F(ImageSetsTest, LinksThatWentWrongAreMadeAgainAtStartAndAtRefresh) {
  {
    auto main = Make();
    NewSet(*main, trip_.string());
    main->ApplyChanges();
  }
  const std::string root = UserPictureRoot();
  ASSERT_TRUE(RemoveFolderTree(root.substr(0, root.size() - 1)));
  auto main = Make();
  const int set = SetIndex(*main, "Trip");
  ASSERT_GE(set, 0);
  ExpectPicturesOfTheFolder(*main, set, trip_);

  // Another folder with photos of the same names.
  const fs::path elsewhere = fs::path(photos_.Path()) / "Elsewhere";
  fs::create_directories(elsewhere / "day two");
  for (const char* name : {"b_red-sun.jpg", "a blue sea.JPG", "day two\\green.jpg"}) {
    fs::copy_file(Fixture("green_wide.jpg"), elsewhere / name);
  }
  const std::string link = root + main->FCatalogue->ImportedRecord(set)->link;
  ASSERT_TRUE(RemoveFolderLink(link));
  ASSERT_TRUE(MakeFolderLink(link, elsewhere.string()));
  main->ImageSetList.SetItemIndex(set);
  Choose(*main, *main->FileRefreshImageSet);
  EXPECT_TRUE(FolderLinkNames(link, trip_.string()));
  ExpectPicturesOfTheFolder(*main, set, trip_);
}

// "Browse..." opens the system's folder picker; cancelled, it leaves the folder as it was.
TEST_F(ImageSetsTest, BrowseOpensTheSystemsFolderPicker) {
  auto main = Make();
  DialogAnswer picker("Choose the folder of your photos", IDCANCEL);
  std::string after;
  WindowDriver driver("TNewImageSetDlg", [&](HWND dialog) {
    SendMessageA(Child(dialog, "Edit", 0), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(trip_.string().c_str()));
    SendMessageA(FindWindowExA(dialog, nullptr, "Button", "&Browse..."), BM_CLICK, 0, 0);
    after = TextOf(Child(dialog, "Edit", 0));
    PostMessageA(FindWindowExA(dialog, nullptr, "Button", "Cancel"), BM_CLICK, 0, 0);
  });
  Choose(*main, *main->FileNewImageSet);
  EXPECT_TRUE(driver.Driven());
  EXPECT_TRUE(picker.Answered());
  EXPECT_EQ(after, trip_.string());
  EXPECT_EQ(main->ImageSetList.Count(), 2);
}

// The dialog's letters, as Alt and a letter reach it through the dialog keys: a label's letter
// moves to the field after the label, the field's text selected whole; a check box's letter
// ticks it.
TEST_F(ImageSetsTest, TheDialogsLettersReachTheirFields) {
  auto main = Make();
  bool reached[4] = {};
  DWORD selection = 0;
  LRESULT ticked = BST_UNCHECKED;
  WindowDriver driver("TNewImageSetDlg", [&](HWND dialog) {
    const DWORD thread = GetWindowThreadProcessId(dialog, nullptr);
    const auto focus = [thread] {
      GUITHREADINFO info{};
      info.cbSize = sizeof info;
      return GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
    };
    const HWND subFolders = FindWindowExA(dialog, nullptr, "Button", "&Include sub-folders");
    SendMessageW(Child(dialog, "Edit", 2), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Ann"));
    const struct {
      wchar_t letter;
      HWND field;
    } steps[] = {{L'c', Child(dialog, "Edit", 2)},
                 {L'n', Child(dialog, "Edit", 1)},
                 {L'f', Child(dialog, "Edit", 0)},
                 {L'i', subFolders}};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
      const HWND at = focus() != nullptr ? focus() : Child(dialog, "Edit", 0);
      PostMessageW(at, WM_SYSCHAR, steps[i].letter, 1 << 29);  // bit 29: Alt is down
      for (int wait = 0; wait < 100 && !reached[i]; ++wait) {
        reached[i] = focus() == steps[i].field;
        if (!reached[i]) Sleep(20);
      }
      if (i == 0) selection = static_cast<DWORD>(SendMessageW(steps[i].field, EM_GETSEL, 0, 0));
    }
    for (int wait = 0; wait < 100 && ticked != BST_CHECKED; ++wait) {
      ticked = SendMessageW(subFolders, BM_GETCHECK, 0, 0);
      if (ticked != BST_CHECKED) Sleep(20);
    }
    PostMessageA(FindWindowExA(dialog, nullptr, "Button", "Cancel"), BM_CLICK, 0, 0);
  });
  Choose(*main, *main->FileNewImageSet);
  ASSERT_TRUE(driver.Driven());
  EXPECT_TRUE(reached[0]) << "Alt+C: the credits";
  EXPECT_TRUE(reached[1]) << "Alt+N: the set's name";
  EXPECT_TRUE(reached[2]) << "Alt+F: the folder";
  EXPECT_TRUE(reached[3]) << "Alt+I: include sub-folders";
  EXPECT_EQ(LOWORD(selection), 0) << "the credits selected from their start";
  EXPECT_EQ(HIWORD(selection), 3) << "the credits selected to their end";
  EXPECT_EQ(ticked, BST_CHECKED);
}

// The reading runs on its own thread: the progress window shows how far it is and stays
// responsive; Cancel stops it and the catalogue stays as it was.
TEST_F(ImageSetsTest, CancelWhileReadingLeavesTheCatalogueAsItWas) {
  auto main = Make();
  std::atomic<bool> reading{false};
  std::atomic<bool> stopped{false};
  main->ReadPhotos = [&](const ImportRequest&, const std::string&, const std::atomic<bool>& cancel,
                         const std::function<void(const ImportProgress&)>& progress) {
    ImportResult result;
    for (int done = 0; !cancel; ++done) {
      progress({done, 1000});
      result.pictures.push_back({"t", "", "f"});
      reading = true;
      Sleep(5);
    }
    stopped = true;
    result.cancelled = true;
    return result;
  };
  std::string shown;
  WindowDriver progress("TImportProgressDlg", [&](HWND window) {
    for (int i = 0; i < 500 && !reading; ++i) Sleep(20);
    const HWND bar = Child(window, "msctls_progress32");
    // The window answers while the reading goes on, and its bar moves.
    for (int i = 0; i < 500 && SendMessageA(bar, PBM_GETPOS, 0, 0) < 3; ++i) Sleep(20);
    shown = TextOf(Child(window, "Static", 1));
    PostMessageA(FindWindowExA(window, nullptr, "Button", "Cancel"), BM_CLICK, 0, 0);
  });
  NewSet(*main, trip_.string());
  EXPECT_TRUE(progress.Driven());
  EXPECT_TRUE(stopped);
  EXPECT_NE(shown.find(" of 1000 files read"), std::string::npos) << shown;
  EXPECT_EQ(main->ImageSetList.Count(), 2);
  EXPECT_EQ(ChosenSet(*main), "Colours");
  EXPECT_FALSE(main->FModified);
}

// The reading's questions (before photos are downloaded from a cloud drive or copied from another
// drive) are message boxes of the progress window, titled as the command, and their answers go
// back to the reading. A Refresh keeps the pictures of the photos that it did not read.
TEST_F(ImageSetsTest, TheReadingsQuestionsAreAskedInItsWindowAndARefreshKeepsWhatItDidNotRead) {
  auto main = Make();
  std::vector<bool> answers;
  main->ReadPhotos = [&](const ImportRequest& request, const std::string&, const std::atomic<bool>&,
                         const std::function<void(const ImportProgress&)>&) {
    const bool yes =
        request.ask && request.ask(ImportQuestion{ImportQuestion::Kind::DownloadOnlineOnly, 2, 5 << 20});
    answers.push_back(yes);
    ImportResult result;
    result.pictures.push_back({"Read", "", request.link + "\\read"});
    if (yes) {
      result.pictures.push_back({"Cloud", "", request.link + "\\cloud"});
    } else {
      result.onlineOnly = 1;
      result.notRead = {request.link + "\\cloud", FileLinksFolder(request.link) + "\\cloud.jpg_"};
      result.PassOver("cloud.jpg", "it is kept online only, and reading it would download it");
    }
    return result;
  };
  {
    DialogAnswer yes("New Image Set from Folder", IDYES);
    NewSet(*main, trip_.string());
    EXPECT_TRUE(yes.Answered());
    EXPECT_NE(yes.Text().find("2 photos (5.0 MB) of this folder are kept online only"), std::string::npos)
        << yes.Text();
  }
  EXPECT_EQ(Items(*main), (std::vector<std::string>{"Read+", "Cloud+"}));
  main->ApplyChanges();
  {
    DialogAnswer no("Refresh Image Set", IDNO);
    Choose(*main, *main->FileRefreshImageSet);
    EXPECT_TRUE(no.Answered());
  }
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
  EXPECT_EQ(Items(*main), (std::vector<std::string>{"Read+", "Cloud+"})) << "the photo not read keeps its picture";
  EXPECT_EQ(main->StatusBar.PanelText(1), "1 photo, 1 file passed over (double-click here for its name)");
}

// What the help viewer was asked: the requests that HtmlHelpW would have got.
struct HelpRequest {
  HWND owner;
  std::string file;
  UINT command;
};
std::mutex helpMutex;
std::vector<HelpRequest> helpRequests;

HWND WINAPI RecordHelpRequest(HWND owner, const wchar_t* file, UINT command, DWORD_PTR) {
  std::lock_guard<std::mutex> lock(helpMutex);
  helpRequests.push_back({owner, Utf8FromWide(file), command});
  return nullptr;
}
std::size_t HelpRequestCount() {
  std::lock_guard<std::mutex> lock(helpMutex);
  return helpRequests.size();
}
// Waits on a driving thread until the viewer has been asked n times.
void WaitForHelpRequests(std::size_t n) {
  for (int i = 0; i < 500 && HelpRequestCount() < n; ++i) Sleep(20);
}

// F1 in the dialog and in the progress window opens the help at their own page (not the
// contents): each window asks the viewer for its topic, a page with the anchor of its part, and
// the compiled help holds that page and anchor.
TEST_F(ImageSetsTest, F1InTheDialogAndTheProgressWindowOpensTheirPageOfTheHelp) {
  Application.HelpFile = "Lumivane.chm";  // built beside this program
  ASSERT_TRUE(fs::exists(HelpFilePath()));
  {
    std::lock_guard<std::mutex> lock(helpMutex);
    helpRequests.clear();
  }
  const HtmlHelpEntry before = ReplaceHtmlHelpEntry(RecordHelpRequest);
  auto main = Make();
  std::atomic<bool> reading{false};
  main->ReadPhotos = [&](const ImportRequest&, const std::string&, const std::atomic<bool>& cancel,
                         const std::function<void(const ImportProgress&)>& progress) {
    ImportResult result;
    for (int done = 0; !cancel; ++done) {
      progress({done, 1000});
      reading = true;
      Sleep(5);
    }
    result.cancelled = true;
    return result;
  };
  std::atomic<HWND> dialogWindow{nullptr};
  WindowDriver dialog("TNewImageSetDlg", [&](HWND window) {
    dialogWindow = window;
    PostMessageW(Child(window, "Edit", 0), WM_KEYDOWN, VK_F1, 0);
    WaitForHelpRequests(1);
    FillNewSetDialog(trip_.string(), false, "", "", "OK", nullptr)(window);
  });
  WindowDriver progress("TImportProgressDlg", [&](HWND window) {
    for (int i = 0; i < 500 && !reading; ++i) Sleep(20);
    PostMessageW(FindWindowExA(window, nullptr, "Button", "Cancel"), WM_KEYDOWN, VK_F1, 0);
    WaitForHelpRequests(2);
    PostMessageA(FindWindowExA(window, nullptr, "Button", "Cancel"), BM_CLICK, 0, 0);
  });
  Choose(*main, *main->FileNewImageSet);
  EXPECT_TRUE(dialog.Driven());
  EXPECT_TRUE(progress.Driven());
  ReplaceHtmlHelpEntry(before);

  constexpr UINT kDisplayTopic = 0x0000;  // HH_DISPLAY_TOPIC
  std::lock_guard<std::mutex> lock(helpMutex);
  ASSERT_EQ(helpRequests.size(), 2u);
  const struct {
    HWND owner;
    const char* topic;
    const char* anchor;
  } expected[] = {
      {dialogWindow, "own_photos.htm#dialog", "name=\"dialog\""},
      // The help outlives the progress window: it belongs to the main window.
      {main->Handle(), "own_photos.htm#progress", "name=\"progress\""},
  };
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(helpRequests[i].owner, expected[i].owner) << i;
    EXPECT_EQ(helpRequests[i].command, kDisplayTopic) << i;
    EXPECT_EQ(helpRequests[i].file, HelpFilePath() + "::/" + expected[i].topic);
    const std::string page = CompiledHelpFile(helpRequests[i].file);
    EXPECT_NE(page.find("<title>Image sets from your own photos</title>"), std::string::npos) << helpRequests[i].file;
    EXPECT_NE(page.find(expected[i].anchor), std::string::npos) << helpRequests[i].file;
  }
}

TEST_F(ImageSetsTest, DeleteAsksThenDropsTheSetAndApplyRemovesItsKeys) {
  {
    auto main = Make();
    NewSet(*main, trip_.string());
    NewSet(*main, trip_.string(), false, "Other");
    main->ApplyChanges();
  }
  PutText(registry(), store::kGeneralKey, "CurrentImageSet", "Trip");
  auto main = Make();
  ASSERT_EQ(ChosenSet(*main), "Trip");
  ASSERT_TRUE(main->FileDeleteImageSet->Enabled());
  {
    DialogAnswer no("Delete Image Set", IDNO);
    Choose(*main, *main->FileDeleteImageSet);
    EXPECT_TRUE(no.Answered());
    EXPECT_NE(no.Text().find("Delete the image set \"Trip\"?"), std::string::npos) << no.Text();
  }
  EXPECT_EQ(main->ImageSetList.Count(), 4);
  EXPECT_FALSE(main->FModified);
  {
    DialogAnswer yes("Delete Image Set", IDYES);
    Choose(*main, *main->FileDeleteImageSet);
    EXPECT_TRUE(yes.Answered());
  }
  // The set that took its place is chosen and shown.
  EXPECT_EQ(main->ImageSetList.Count(), 3);
  EXPECT_EQ(ChosenSet(*main), "Other");
  EXPECT_EQ(main->FSettings->Values.CurrentImageSet, "Other");
  EXPECT_TRUE(main->FModified);
  EXPECT_TRUE(fs::exists(trip_ / "b_red-sun.jpg"));
  EXPECT_TRUE(ReadImportedSet(registry(), "Trip").has_value());
  main->ApplyChanges();
  EXPECT_EQ(StoredEntries(registry(), store::kImageSetsKey),
            (std::vector<std::string>{"Colours=blue", "All Image Sets=", "Other="}));
  EXPECT_FALSE(ReadImportedSet(registry(), "Trip").has_value());
  EXPECT_TRUE(fs::exists(trip_ / "b_red-sun.jpg"));  // the photos stay
  // The last set made from a folder deleted: the set before it comes.
  {
    DialogAnswer yes("Delete Image Set", IDYES);
    Choose(*main, *main->FileDeleteImageSet);
  }
  EXPECT_EQ(ChosenSet(*main), "All Image Sets");
  EXPECT_FALSE(main->FileDeleteImageSet->Enabled());
  DialogAnswer none("Delete Image Set", IDYES);
  Choose(*main, *main->FileDeleteImageSet);  // greyed: nothing asks
  EXPECT_FALSE(none.Answered());
  EXPECT_EQ(main->ImageSetList.Count(), 2);
}

TEST_F(ImageSetsTest, RefreshKeepsTicksAndOrderAddsNewPhotosAndDropsVanishedOnes) {
  auto main = Make();
  NewSet(*main, trip_.string());
  main->ApplyChanges();
  // The user's order and ticks: "green" first and unticked.
  main->ImageList.SetItemIndex(2);
  main->UpClick();
  main->UpClick();
  main->ImageList.SetChecked(0, false);
  main->ImageListClickCheck();
  main->ApplyChanges();
  fs::copy_file(Fixture("red.jpg"), trip_ / "c new.jpg");
  fs::remove(trip_ / "a blue sea.JPG");

  Choose(*main, *main->FileRefreshImageSet);
  EXPECT_EQ(Items(*main), (std::vector<std::string>{"green-", "b red sun+", "c new+"}));
  EXPECT_TRUE(main->FModified);
  main->ApplyChanges();
  const std::vector<std::string> entries = StoredEntries(registry(), store::ImageSetKey("Trip"));
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].back(), '0');
  EXPECT_EQ(entries[2].substr(0, 6), "c new*");

  // A folder that has gone (moved away): the set stays as it is.
  const fs::path away = trip_.string() + " moved";
  fs::rename(trip_, away);
  {
    DialogAnswer box("Refresh Image Set", IDOK);
    Choose(*main, *main->FileRefreshImageSet);
    EXPECT_TRUE(box.Answered());
  }
  fs::rename(away, trip_);
  EXPECT_EQ(main->ImageList.Count(), 3);
  EXPECT_FALSE(main->FModified);
}

// A large folder's reading, at once and without files: count photos, in order.
std::function<ImportResult(const ImportRequest&, const std::string&, const std::atomic<bool>&,
                           const std::function<void(const ImportProgress&)>&)>
ManyPhotos(int count, std::chrono::steady_clock::time_point* readingEnd = nullptr,
           std::atomic<bool>* read = nullptr) {
  return [count, readingEnd, read](const ImportRequest& request, const std::string&, const std::atomic<bool>&,
                                   const std::function<void(const ImportProgress&)>& progress) {
    ImportResult result;
    for (int i = 0; i < count; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "photo %05d", i + 1);
      result.pictures.push_back({name, "Ann", request.link + "\\" + name});
    }
    progress({count, count});
    if (readingEnd != nullptr) *readingEnd = std::chrono::steady_clock::now();
    if (read != nullptr) *read = true;
    return result;
  };
}

// Asks a window of the test's thread, from a thread of its own and again and again, how many
// items it holds, and keeps the longest wait for an answer asked while the flag is up.
class AnswerProbe {
 public:
  AnswerProbe(HWND window, const std::atomic<bool>& asking) : window_(window), asking_(asking) {
    thread_ = std::thread([this] { Run(); });
  }
  ~AnswerProbe() { Stop(); }
  // The window's thread goes on answering while the probe ends: a question asked just before
  // would otherwise wait for the join.
  void Stop() {
    stop_ = true;
    while (!ended_) {
      MSG msg;
      while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
      Sleep(1);
    }
    if (thread_.joinable()) thread_.join();
  }
  std::chrono::milliseconds Longest() const { return std::chrono::milliseconds(longestMs_.load()); }
  // The longest wait since the last call, then counting afresh.
  std::chrono::milliseconds TakeLongest() { return std::chrono::milliseconds(longestMs_.exchange(0)); }
  int Answers() const { return answers_; }

 private:
  void Run() {
    while (!stop_) {
      if (!asking_) {
        Sleep(1);
        continue;
      }
      DWORD_PTR count = 0;
      const auto start = std::chrono::steady_clock::now();
      if (SendMessageTimeoutW(window_, LB_GETCOUNT, 0, 0, SMTO_NORMAL, 120000, &count) != 0) ++answers_;
      const auto waited =
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
      longestMs_ = std::max<long long>(longestMs_, waited);
      Sleep(2);
    }
    ended_ = true;
  }
  HWND window_;
  const std::atomic<bool>& asking_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> ended_{false};
  std::atomic<long long> longestMs_{0};
  std::atomic<int> answers_{0};
  std::thread thread_;
};

// The longest answer of a phase, printed; one that waits a second is a freeze.
void ExpectAnswered(AnswerProbe& probe, const char* phase) {
  const std::chrono::milliseconds longest = probe.TakeLongest();
  std::printf("answered within %lld ms during %s (goal: at most 100 ms)\n", static_cast<long long>(longest.count()),
              phase);
  EXPECT_LT(longest, std::chrono::milliseconds(Scaled(1000))) << "the window froze during " << phase;
}

// Whether the list holds that many items now, as the user sees it (Count would add those still
// to come first).
bool ListHolds(TMain& main, int count) {
  return SendMessageW(main.ImageList.Handle(), LB_GETCOUNT, 0, 0) == count;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A set of 10,000 photos fills the list once read, and again once read again, while the window
// goes on answering; so it does when the large set's items go. The window froze for the whole
// fill before (110 s here), so an answer that waits a second is a freeze. The longest answer of
// each phase is printed as "answered ..." for scripts/bench, which holds it to its goal of 100 ms
// (under Wine an answer now and then waits for the X server beyond that).
TEST_F(ImageSetsTest, TheWindowAnswersWhileALargeSetFillsItsList) {
  constexpr int kPhotos = 10000;
  auto main = Make();
  std::atomic<bool> filling{false};
  main->ReadPhotos = ManyPhotos(kPhotos, nullptr, &filling);
  AnswerProbe probe(main->ImageList.Handle(), filling);
  NewSet(*main, trip_.string());
  EXPECT_TRUE(PumpUntil([&] { return ListHolds(*main, kPhotos); }, 60000));
  filling = false;
  ExpectAnswered(probe, "the import's fill");
  ASSERT_EQ(main->ImageList.Count(), kPhotos);
  EXPECT_EQ(main->ImageList.Item(kPhotos - 1), "photo 10000");
  EXPECT_TRUE(main->ImageList.Checked(kPhotos - 1));
  EXPECT_EQ(main->Title.Text(), "photo 00001");
  // A tick stored among thousands, then the same set read again: the tick stays.
  main->ImageList.SetChecked(kPhotos - 1, false);
  main->ImageListClickCheck();
  Choose(*main, *main->FileRefreshImageSet);
  EXPECT_TRUE(PumpUntil([&] { return ListHolds(*main, kPhotos); }, 60000));
  filling = false;
  ExpectAnswered(probe, "the Refresh's fill");
  ASSERT_EQ(main->ImageList.Count(), kPhotos);
  EXPECT_FALSE(main->ImageList.Checked(kPhotos - 1));
  EXPECT_TRUE(main->ImageList.Checked(kPhotos - 2));
  // Back to a small set: the large one's items go.
  filling = true;
  PumpFor(20);
  main->ImageSetList.SetItemIndex(0);
  main->ImageSetListChange();
  PumpFor(20);
  filling = false;
  EXPECT_EQ(main->ImageList.Count(), 2);
  probe.Stop();
  EXPECT_GT(probe.Answers(), 0);
  ExpectAnswered(probe, "the large set's items going");
}

// The time that a set of 10,000 photos takes to appear after its reading, against the time that
// a restart takes to show the same set (the catalogue loaded, the list filled); printed as
// "appeared ..." for scripts/bench, with the restart's fill alone.
TEST_F(ImageSetsTest, ALargeSetAppearsAfterItsReadingAsAfterARestart) {
  constexpr int kPhotos = 10000;
  double imported = 0;
  {
    auto main = Make();
    std::chrono::steady_clock::time_point readingEnd;
    main->ReadPhotos = ManyPhotos(kPhotos, &readingEnd);
    NewSet(*main, trip_.string());
    ASSERT_TRUE(PumpUntil([&] { return ListHolds(*main, kPhotos) && main->Title.Text() == "photo 00001"; },
                          60000));
    imported = SecondsSince(readingEnd);
    main->ApplyChanges();
  }
  const auto start = std::chrono::steady_clock::now();
  auto main = std::make_unique<TMain>(registry(), CurrentSystemSettings());
  ShowWindow(main->Handle(), SW_SHOWNOACTIVATE);
  const auto made = std::chrono::steady_clock::now();
  ASSERT_TRUE(PumpUntil([&] { return ListHolds(*main, kPhotos) && main->Title.Text() == "photo 00001"; },
                        60000));
  const double restarted = SecondsSince(start);
  const double filled = SecondsSince(made);
  ASSERT_EQ(ChosenSet(*main), "Trip");
  EXPECT_EQ(main->ImageList.Item(kPhotos - 1), "photo 10000");
  std::printf("appeared after the import in %.3f s, after a restart in %.3f s (the list's own part %.3f s): "
              "ratio %.2f (goal: at most 2)\n",
              imported, restarted, filled, imported / restarted);
}

}  // namespace
}  // namespace lumivane
