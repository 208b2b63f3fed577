// A folder of the user's photos (titles, credits, dates and an orientation written by exiftool, a
// panorama, a broken file) made into an image set through the built configuration program's
// dialog by real input (xdotool), with Wine drawing the frames. Then the screen saver shows the
// new set upright and pans its panorama, and the wallpaper changer converts its first picture, all
// through the user's picture root and its links; reading the folder again keeps the user's ticks
// and order. Judged by what Windows reports of the windows, the store and the screen.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/wide_text_win32.h"
#include "core/store_fixture.h"
#include "core/test_files.h"
#include "import/picture_root.h"
#include "store/entries.h"
#include "store/registry_win32.h"
#include "store/scr_registry.h"
#include "store/store_layout.h"
#include "win/real_input.h"
#include "win/run_program.h"
#include "win/system_values.h"
#include "win/wine_network.h"

namespace lumivane {
namespace {

namespace fs = std::filesystem;

const std::string kCfg = std::string("\"") + LUMIVANE_CFG + "\"";
const std::string kScr = std::string("\"") + LUMIVANE_SCR + "\"";
const std::string kWpr = std::string("\"") + LUMIVANE_WPR + "\"";
const char* const kSetName = "Holiday 2020";

// Another process's list items, asked for in UTF-16 (which Wine carries across processes whole).
std::vector<std::string> ListItems(HWND list) {
  std::vector<std::string> items;
  const int n = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) {
    wchar_t text[256] = {};
    SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    char utf8[768] = {};
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, nullptr, nullptr);
    items.push_back(utf8);
  }
  return items;
}

std::string TextOf(HWND window) {
  char text[512] = {};
  SendMessageA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  return text;
}

HWND FocusOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
  return info.hwndFocus;
}

// A point of a window's client area on the screen.
POINT OnScreen(HWND window, int x, int y) {
  POINT p{x, y};
  ClientToScreen(window, &p);
  return p;
}

bool IsBlack(POINT p) {
  HDC screen = GetDC(nullptr);
  const COLORREF c = GetPixel(screen, p.x, p.y);
  ReleaseDC(nullptr, screen);
  return GetRValue(c) < 16 && GetGValue(c) < 16 && GetBValue(c) < 16;
}

// One row of the screen, copied at once (a moving picture changes between single pixels' reads),
// as 32-bit DIB pixels.
std::vector<DWORD> ScreenRow(int y) {
  const int width = GetSystemMetrics(SM_CXSCREEN);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = 1;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP row = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  std::vector<DWORD> pixels;
  if (row != nullptr) {
    HGDIOBJ old = SelectObject(memory, row);
    BitBlt(memory, 0, 0, width, 1, screen, 0, y, SRCCOPY);
    GdiFlush();
    const auto* p = static_cast<const DWORD*>(bits);
    pixels.assign(p, p + width);
    SelectObject(memory, old);
    DeleteObject(row);
  }
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

// How far a row's picture moved to the left between two copies: the shift under which the later
// row repeats the earlier one (a mean difference of at most 2 per colour), where the rows
// themselves differ clearly; 0 when there is none.
int LeftShift(const std::vector<DWORD>& before, const std::vector<DWORD>& after) {
  const int width = static_cast<int>(std::min(before.size(), after.size()));
  const auto meanDifference = [&](int shift) {
    long sum = 0;
    for (int x = 0; x + shift < width; ++x) {
      for (int i = 0; i < 3; ++i) {
        const int now = static_cast<int>((after[x] >> (8 * i)) & 0xff);
        const int then = static_cast<int>((before[x + shift] >> (8 * i)) & 0xff);
        sum += std::abs(now - then);
      }
    }
    return static_cast<double>(sum) / (3.0 * (width - shift));
  };
  if (width == 0 || meanDifference(0) < 6) return 0;
  for (int shift = 1; shift < width / 2; ++shift) {
    if (meanDifference(shift) <= 2) return shift;
  }
  return 0;
}

// How much a row's colours vary: a flat row cannot show a movement.
int Spread(const std::vector<DWORD>& row) {
  if (row.empty()) return 0;
  int low = 255 * 3;
  int high = 0;
  for (DWORD c : row) {
    const int sum = static_cast<int>((c & 0xff) + ((c >> 8) & 0xff) + ((c >> 16) & 0xff));
    low = std::min(low, sum);
    high = std::max(high, sum);
  }
  return high - low;
}

std::string RecordValue(const std::string& setName, const char* name) {
  char value[512] = {};
  DWORD size = sizeof value;
  const std::string key = "Software\\Morvanta\\Lumivane\\ImportedSets\\" + setName;
  if (RegGetValueA(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS) return "(missing)";
  return value;
}

// The text of a message box of another process.
std::string BoxText(HWND box) {
  for (HWND child = FindWindowExA(box, nullptr, "Static", nullptr); child != nullptr;
       child = FindWindowExA(box, child, "Static", nullptr)) {
    wchar_t text[1024] = {};
    SendMessageW(child, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text));
    if (text[0] != 0) {
      char utf8[3072] = {};
      WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, nullptr, nullptr);
      return utf8;
    }
  }
  return {};
}

// Which file a path names: its drive's serial number and its index there.
struct FileIdentity {
  DWORD volume = 0;
  DWORD high = 0;
  DWORD low = 0;
  bool operator==(const FileIdentity&) const = default;
};
FileIdentity IdentityOf(const std::string& path) {
  FileIdentity identity;
  HANDLE file = CreateFileW(WideFromUtf8(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  BY_HANDLE_FILE_INFORMATION info{};
  if (file != INVALID_HANDLE_VALUE && GetFileInformationByHandle(file, &info)) {
    identity = {info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
  }
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  return identity;
}

std::string WholeFile(const fs::path& path) {
  std::string bytes;
  if (std::FILE* file = _wfopen(path.wstring().c_str(), L"rb")) {
    char buffer[65536];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, got);
    std::fclose(file);
  }
  return bytes;
}

class PhotoImport : public ::testing::Test {
 protected:
  void SetUp() override {
    oldWallpaper_ = Wallpaper();
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Morvanta");
    DeleteFileA(bitmap_.c_str());
    // The installed sets' pictures in a folder below the root, as the installation puts them.
    const std::string fixtures = FixtureRoot();
    installedRoot_ = fixtures.substr(0, fixtures.find_last_of("\\/", fixtures.size() - 2) + 1);
    PutText(registry(), store::kGeneralKey, "Root", installedRoot_);
    PutText(registry(), store::kGeneralKey, "CurrentImageSet", "Colours");
    PutNumber(registry(), store::kGeneralKey, "Virgin", 0);
    PutNumber(registry(), store::kGeneralKey, "StretchScr", 0);
    PutNumber(registry(), store::kGeneralKey, "ShowCaptions", 0);
    PutNumber(registry(), store::kGeneralKey, "ImageSpeed", 30);
    PutEntries(registry(), store::kImageSetsKey, {"Colours=jpeg\\blue", "All Image Sets="});
    PutEntries(registry(), store::ImageSetKey("Colours"), {"Red=jpeg\\red1", "Blue=jpeg\\blue1"});
    PutEntries(registry(), store::ImageSetKey("All Image Sets"), {"Red=jpeg\\red1"});
    // The user's folder: the tagged photos, without the one that comes later.
    folder_ = fs::path(scratch_.Path()) / kSetName;
    fs::create_directories(folder_);
    for (const auto& entry : fs::directory_iterator(LUMIVANE_IMPORT_FOLDER)) {
      if (entry.path().extension() == ".jpg") fs::copy_file(entry.path(), folder_ / entry.path().filename());
    }
  }
  void TearDown() override {
    // The set's links go before its folder does.
    const std::string link = RecordValue(kSetName, "Link");
    if (link.rfind("Folders\\", 0) == 0) RemoveImportedLinks(UserPictureRoot(), link);
    SetWallpaper(oldWallpaper_);
    RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Morvanta");
    DeleteFileA(bitmap_.c_str());
  }
  static RegistryBackend& registry() { return CurrentUserRegistry(); }
  static std::vector<std::string> SetEntries() { return StoredEntries(registry(), store::ImageSetKey(kSetName)); }

  // The configuration program's main window at the screen's top-left corner, with the keyboard.
  static HWND StartConfiguration(ChildProcess& cfg) {
    HWND main = nullptr;
    EXPECT_TRUE(WaitUntil([&] { return (main = VisibleWindowOf(cfg.Id(), "TMain")) != nullptr; }));
    if (main == nullptr) return nullptr;
    SetWindowPos(main, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == main; }));
    EXPECT_TRUE(WaitForKeyboard("Lumivane Configuration"));
    return main;
  }
  // A click on the Apply button, then the store written.
  static void ClickApply(HWND main, const std::function<bool(const std::vector<std::string>&)>& stored) {
    ASSERT_TRUE(Xdotool("mousemove " + At(OnScreen(main, 25, 25)) + " click 1"));
    EXPECT_TRUE(WaitUntil([&] { return stored(SetEntries()); }));
  }

  ScratchFolder scratch_;
  fs::path folder_;
  std::string installedRoot_;
  const std::string bitmap_ = WindowsDirectory() + "\\Lumivane.bmp";
  std::string oldWallpaper_;
};

TEST_F(PhotoImport, AFolderOfPhotosBecomesASetThatTheSaverAndTheWallpaperChangerShow) {
  std::vector<std::string> entries;
  {
    ChildProcess cfg(kCfg);
    const HWND main = StartConfiguration(cfg);
    ASSERT_NE(main, nullptr);
    const HWND setBox = ChildOf(main, "ComboBox");
    const HWND list = ChildOf(main, "ListBox");

    // File, "New Image Set from Folder...", by its keys.
    ASSERT_TRUE(Xdotool("key alt+f sleep 0.3 key f"));
    HWND dialog = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (dialog = VisibleWindowOf(cfg.Id(), "TNewImageSetDlg")) != nullptr; }));
    ASSERT_TRUE(WaitForKeyboard("New Image Set from Folder"));
    const HWND folderField = FindWindowExA(dialog, nullptr, "Edit", nullptr);
    const HWND nameField = FindWindowExA(dialog, folderField, "Edit", nullptr);
    const HWND creditsField = FindWindowExA(dialog, nameField, "Edit", nullptr);
    EXPECT_EQ(FocusOf(dialog), folderField);
    ASSERT_TRUE(Xdotool("type --delay 15 '" + folder_.string() + "'"));
    EXPECT_TRUE(WaitUntil([&] { return TextOf(nameField) == kSetName; })) << TextOf(nameField);
    // Tab passes "Browse...", "Include sub-folders" and the name on its way to the credits.
    ASSERT_TRUE(Xdotool("key Tab Tab Tab Tab"));
    EXPECT_TRUE(WaitUntil([&] { return FocusOf(dialog) == creditsField; }));
    ASSERT_TRUE(Xdotool("type Family"));  // "type" takes every word after it
    ASSERT_TRUE(Xdotool("key Return"));

    // Read, chosen, and its first picture (by date) on show, upright: a portrait picture drawn
    // 300 high in the 400 x 300 view, with black bars at its sides.
    EXPECT_TRUE(WaitUntil([&] { return TextOf(setBox) == kSetName; })) << TextOf(setBox);
    EXPECT_TRUE(WaitUntil([&] { return SendMessageA(list, LB_GETCURSEL, 0, 0) == 0; }));
    EXPECT_EQ(ListItems(list), (std::vector<std::string>{"Tower + 2 - fine", "Harbour at dawn", "Wide view", "no title here"}));
    const HWND view = ChildOf(main, "LumivanePanel");
    ASSERT_NE(view, nullptr);
    // The set chosen before stays on show until the new set's first photo is read.
    EXPECT_TRUE(WaitUntil([&] { return !IsBlack(OnScreen(view, 200, 150)) && IsBlack(OnScreen(view, 30, 150)); }))
        << "the preview is not upright";
    EXPECT_TRUE(SetEntries().empty());  // nothing stored before Apply

    ClickApply(main, [](const auto& e) { return e.size() == 4; });
    entries = SetEntries();
    PostMessageA(main, WM_CLOSE, 0, 0);  // clean after Apply: no question
    EXPECT_TRUE(cfg.WaitForExit(20000));
  }
  ASSERT_EQ(entries.size(), 4u);
  // Title and credits as the photos give them, or the set's credits; every picture ticked; the
  // panorama marked; the broken file passed over.
  struct Want {
    const char* title;
    const char* credits;
  } const wants[] = {{"Tower + 2 - fine", "Ann Example, CC BY 4.0"}, {"Harbour at dawn", "Family"},
                     {"Wide view", "Family"}, {"no title here", "Family"}};
  for (size_t i = 0; i < entries.size(); ++i) {
    const PicEntryFields fields = SplitPicEntry(entries[i]);
    EXPECT_EQ(fields.title, wants[i].title) << entries[i];
    EXPECT_EQ(fields.credits, wants[i].credits) << entries[i];
    EXPECT_EQ(fields.flag, "1") << entries[i];
    EXPECT_EQ(IsPanoramic(fields.filePart), i == 2) << entries[i];
  }
  TScrRegistry general(registry(), store::kGeneralKey);
  const std::string root = general.ScrReadString("Root", "");
  EXPECT_NE(root.find("\\Morvanta\\Lumivane\\Pictures\\"), std::string::npos) << root;
  EXPECT_EQ(general.ScrReadString("CurrentImageSet", ""), kSetName);
  EXPECT_EQ(StoredEntries(registry(), store::kImageSetsKey),
            (std::vector<std::string>{"Colours=jpeg\\blue", "All Image Sets=", std::string(kSetName) + "="}));
  EXPECT_EQ(RecordValue(kSetName, "Folder"), folder_.string());
  EXPECT_EQ(RecordValue(kSetName, "Credits"), "Family");
  // The installed sets' pictures are still reached through the new root.
  EXPECT_NE(GetFileAttributesA(PicturePath(root, "jpeg\\red").c_str()), INVALID_FILE_ATTRIBUTES);

  // The saver shows the set's first picture upright: fitted to the screen's height, black beside.
  {
    SetCursorPos(5, 5);
    ChildProcess saver(kScr + " /s");
    const int cx = GetSystemMetrics(SM_CXSCREEN);
    const int cy = GetSystemMetrics(SM_CYSCREEN);
    EXPECT_TRUE(WaitUntil([&] { return saver.VisibleWindow() != nullptr && !IsBlack({cx / 2, cy / 2}); }));
    EXPECT_TRUE(IsBlack({cx / 20, cy / 2})) << "the saver's picture is not upright";
    ASSERT_TRUE(Xdotool("mousemove 600 500 sleep 0.2 mousemove 100 100"));
    EXPECT_TRUE(saver.WaitForExit(20000));
  }

  // The saver pans the panorama: with it alone ticked and pictures stretched, it is drawn
  // 768 high and 2048 wide, and the screen's middle row moves to the left as the pan goes on.
  {
    const std::vector<std::string> stored = SetEntries();
    std::vector<std::string> panoramaOnly;
    for (const std::string& entry : stored) {
      const PicEntryFields fields = SplitPicEntry(entry);
      panoramaOnly.push_back(
          ComposePicEntry(fields.title, fields.credits, fields.filePart, IsPanoramic(fields.filePart)));
    }
    PutEntries(registry(), store::ImageSetKey(kSetName), panoramaOnly);
    PutNumber(registry(), store::kGeneralKey, "StretchScr", 1);
    PutNumber(registry(), store::kGeneralKey, "PanSpeed", 100);
    SetCursorPos(5, 5);
    ChildProcess saver(kScr + " /s");
    const int cy = GetSystemMetrics(SM_CYSCREEN);
    // Two copies of the middle row in a row, both of the picture, show it moved to the left.
    std::vector<DWORD> previous;
    int shift = 0;
    EXPECT_TRUE(WaitUntil([&] {
      std::vector<DWORD> now = ScreenRow(cy / 2);
      if (saver.VisibleWindow() != nullptr && Spread(now) > 60 && Spread(previous) > 60) {
        shift = LeftShift(previous, now);
      }
      previous = std::move(now);
      return shift > 0;
    })) << "the panorama did not pan";
    std::printf("the panorama moved %d pixels to the left between two looks\n", shift);
    ASSERT_TRUE(Xdotool("mousemove 600 500 sleep 0.2 mousemove 100 100"));
    EXPECT_TRUE(saver.WaitForExit(20000));
    PutEntries(registry(), store::ImageSetKey(kSetName), stored);
    PutNumber(registry(), store::kGeneralKey, "StretchScr", 0);
  }

  // The wallpaper changer converts the first picture, upright: 240 x 320.
  SetWallpaper("C:\\users\\Public\\photo.bmp");
  const ProgramRun run = RunProgram(kWpr);
  EXPECT_TRUE(run.finished);
  EXPECT_EQ(run.boxTitle, "");
  const Bitmap bmp = ReadBmp(bitmap_);
  EXPECT_EQ(bmp.width, 240);
  EXPECT_EQ(bmp.height, 320);

  // Reading the folder again: the user has unticked "Harbour at dawn" and moved "Wide view" above
  // it; one photo has gone, one has come.
  {
    ChildProcess cfg(kCfg);
    const HWND main = StartConfiguration(cfg);
    ASSERT_NE(main, nullptr);
    const HWND list = ChildOf(main, "ListBox");
    ASSERT_TRUE(WaitUntil([&] { return SendMessageA(list, LB_GETCOUNT, 0, 0) == 4; }));
    ASSERT_TRUE(Xdotool("mousemove " + At(ListItemCentre(list, 1)) + " click 1 sleep 0.3 key space"));
    ASSERT_TRUE(Xdotool("mousemove " + At(ListItemCentre(list, 2)) + " click 1 sleep 0.3 mousemove " +
                        At(OnScreen(main, 6 + 14, 53 + 325 + 11)) + " click 1"));
    EXPECT_TRUE(WaitUntil([&] {
      return ListItems(list) == std::vector<std::string>{"Tower + 2 - fine", "Wide view", "Harbour at dawn", "no title here"};
    }));
    fs::copy_file(fs::path(LUMIVANE_IMPORT_FOLDER) / "later" / "zebra.jpg", folder_ / "zebra.jpg");
    fs::remove(folder_ / "no_title-here.jpg");
    ASSERT_TRUE(Xdotool("key alt+f sleep 0.3 key r"));
    EXPECT_TRUE(WaitUntil([&] {
      return ListItems(list) == std::vector<std::string>{"Tower + 2 - fine", "Wide view", "Harbour at dawn", "zebra"};
    })) << ListItems(list).size();
    ClickApply(main, [](const auto& e) { return e.size() == 4 && SplitPicEntry(e[3]).title == "zebra"; });
    PostMessageA(main, WM_CLOSE, 0, 0);
    EXPECT_TRUE(cfg.WaitForExit(20000));
  }
  entries = SetEntries();
  ASSERT_EQ(entries.size(), 4u);
  const char* const flags[] = {"1", "1", "0", "1"};
  for (size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(SplitPicEntry(entries[i]).flag, flags[i]) << entries[i];
}

// A folder of a network share (\\\\server\\share, which Wine maps to a folder of the prefix) typed
// into the dialog: the set is made through a link to its network path, stored, and the saver
// shows its first picture through the user's picture root.
TEST_F(PhotoImport, AFolderOfANetworkShareBecomesASetThatTheSaverShows) {
  Share share;
  ASSERT_TRUE(share.Ready());
  const fs::path shared = share.Path() + "\\" + kSetName;
  fs::copy(folder_, shared);
  {
    ChildProcess cfg(kCfg);
    const HWND main = StartConfiguration(cfg);
    ASSERT_NE(main, nullptr);
    const HWND setBox = ChildOf(main, "ComboBox");
    ASSERT_TRUE(Xdotool("key alt+f sleep 0.3 key f"));
    HWND dialog = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (dialog = VisibleWindowOf(cfg.Id(), "TNewImageSetDlg")) != nullptr; }));
    ASSERT_TRUE(WaitForKeyboard("New Image Set from Folder"));
    ASSERT_TRUE(Xdotool("type --delay 15 '" + shared.string() + "'"));
    ASSERT_TRUE(Xdotool("key Return"));
    EXPECT_TRUE(WaitUntil([&] { return TextOf(setBox) == kSetName; })) << TextOf(setBox);
    ClickApply(main, [](const auto& e) { return e.size() == 4; });
    PostMessageA(main, WM_CLOSE, 0, 0);
    EXPECT_TRUE(cfg.WaitForExit(20000));
  }
  EXPECT_EQ(RecordValue(kSetName, "Folder"), shared.string());
  TScrRegistry general(registry(), store::kGeneralKey);
  const std::string root = general.ScrReadString("Root", "");
  for (const std::string& entry : SetEntries()) {
    EXPECT_NE(GetFileAttributesW(WideFromUtf8(PicturePath(root, SplitPicEntry(entry).filePart)).c_str()),
              INVALID_FILE_ATTRIBUTES)
        << entry;
  }
  SetCursorPos(5, 5);
  ChildProcess saver(kScr + " /s");
  const int cx = GetSystemMetrics(SM_CXSCREEN);
  const int cy = GetSystemMetrics(SM_CYSCREEN);
  EXPECT_TRUE(WaitUntil([&] { return saver.VisibleWindow() != nullptr && !IsBlack({cx / 2, cy / 2}); }))
      << "the saver shows nothing of the set";
  ASSERT_TRUE(Xdotool("mousemove 600 500 sleep 0.2 mousemove 100 100"));
  EXPECT_TRUE(saver.WaitForExit(20000));
}

// A folder on a second drive (tests/win/on_second_drive: a drive letter of its own, on another file
// system than drive C:, which no hard link reaches) imported by real input: its panorama and its
// ".jpeg" need copies in the user's picture root, and their 12 MB are asked about first (Yes);
// the saver shows the set, a copy among its pictures; a Refresh reads the new photo and copies
// nothing again.
TEST_F(PhotoImport, AFolderOnASecondDriveIsImportedShownByTheSaverAndRefreshed) {
  wchar_t letter[8] = {};
  ASSERT_GT(GetEnvironmentVariableW(L"LUMIVANE_SECOND_DRIVE", letter, 8), 0u)
      << "run through tests/win/on_second_drive, which gives the prefix a second drive";
  const fs::path drive = fs::path(std::wstring(letter) + L"\\");
  const fs::path folder = drive / kSetName;
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const auto& entry : fs::directory_iterator(LUMIVANE_IMPORT_FOLDER)) {
    if (entry.path().extension() == ".jpg") fs::copy_file(entry.path(), folder / entry.path().filename());
  }
  // A ".jpeg" of 12 MB: a photo, then bytes that a decoder never reads.
  const std::string big =
      WholeFile(fs::path(LUMIVANE_IMPORT_FOLDER) / "no_title-here.jpg") + std::string(12 * 1024 * 1024, '\0');
  {
    std::FILE* file = _wfopen((folder / "big.jpeg").wstring().c_str(), L"wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(big.data(), 1, big.size(), file);
    std::fclose(file);
  }
  const std::vector<std::string> titles = {"Tower + 2 - fine", "Harbour at dawn", "Wide view", "big", "no title here"};
  std::string question;
  {
    ChildProcess cfg(kCfg);
    const HWND main = StartConfiguration(cfg);
    ASSERT_NE(main, nullptr);
    const HWND list = ChildOf(main, "ListBox");
    ASSERT_TRUE(Xdotool("key alt+f sleep 0.3 key f"));
    ASSERT_TRUE(WaitUntil([&] { return VisibleWindowOf(cfg.Id(), "TNewImageSetDlg") != nullptr; }));
    ASSERT_TRUE(WaitForKeyboard("New Image Set from Folder"));
    ASSERT_TRUE(Xdotool("type --delay 15 '" + folder.string() + "'"));
    ASSERT_TRUE(Xdotool("key Return"));
    // The question, in a box of the progress window; Return takes its Yes.
    HWND box = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (box = VisibleWindowOf(cfg.Id(), "#32770")) != nullptr; }));
    question = BoxText(box);
    EXPECT_EQ(TextOf(box), "New Image Set from Folder");
    EXPECT_TRUE(WaitForKeyboard("New Image Set from Folder"));
    ASSERT_TRUE(Xdotool("key Return"));
    EXPECT_TRUE(WaitUntil([&] { return ListItems(list) == titles; })) << ListItems(list).size();
    ClickApply(main, [](const auto& e) { return e.size() == 5; });
    PostMessageA(main, WM_CLOSE, 0, 0);
    EXPECT_TRUE(cfg.WaitForExit(20000));
  }
  EXPECT_NE(question.find("2 photos (12."), std::string::npos) << question;
  EXPECT_NE(question.find("on another drive need a copy"), std::string::npos) << question;
  EXPECT_EQ(RecordValue(kSetName, "Folder"), folder.string());

  // The copies: the photos' bytes, files of their own on drive C:.
  const std::string root = TScrRegistry(registry(), store::kGeneralKey).ScrReadString("Root", "");
  const std::string fileLinks = root + "Linked\\" + RecordValue(kSetName, "Link").substr(std::string("Folders\\").size());
  const std::string bigCopy = fileLinks + "\\big.jpeg.jpg";
  const std::string wideCopy = fileLinks + "\\IMG_0042.jpg_.jpg";
  EXPECT_EQ(WholeFile(bigCopy), big);
  EXPECT_EQ(WholeFile(wideCopy), WholeFile(folder / "IMG_0042.jpg"));
  const FileIdentity bigIdentity = IdentityOf(bigCopy);
  const FileIdentity wideIdentity = IdentityOf(wideCopy);
  EXPECT_NE(bigIdentity.volume, IdentityOf((folder / "big.jpeg").string()).volume) << "a copy on drive C:";

  // The saver shows the set's first picture (through the folder's link to the second drive)
  // upright, then, alone ticked and stretched, the copy of "big": 4:3, the whole screen.
  const std::vector<std::string> stored = SetEntries();
  ASSERT_EQ(stored.size(), 5u);
  const int cx = GetSystemMetrics(SM_CXSCREEN);
  const int cy = GetSystemMetrics(SM_CYSCREEN);
  {
    SetCursorPos(5, 5);
    ChildProcess saver(kScr + " /s");
    EXPECT_TRUE(WaitUntil([&] { return saver.VisibleWindow() != nullptr && !IsBlack({cx / 2, cy / 2}); }));
    EXPECT_TRUE(IsBlack({cx / 20, cy / 2})) << "the saver's picture is not upright";
    ASSERT_TRUE(Xdotool("mousemove 600 500 sleep 0.2 mousemove 100 100"));
    EXPECT_TRUE(saver.WaitForExit(20000));
  }
  {
    std::vector<std::string> bigOnly;
    for (const std::string& entry : stored) {
      const PicEntryFields fields = SplitPicEntry(entry);
      bigOnly.push_back(ComposePicEntry(fields.title, fields.credits, fields.filePart, fields.title == "big"));
    }
    PutEntries(registry(), store::ImageSetKey(kSetName), bigOnly);
    PutNumber(registry(), store::kGeneralKey, "StretchScr", 1);
    SetCursorPos(5, 5);
    ChildProcess saver(kScr + " /s");
    EXPECT_TRUE(WaitUntil([&] {
      return saver.VisibleWindow() != nullptr && !IsBlack({cx / 2, cy / 2}) && !IsBlack({cx / 20, cy / 2});
    })) << "the copy is not shown";
    ASSERT_TRUE(Xdotool("mousemove 600 500 sleep 0.2 mousemove 100 100"));
    EXPECT_TRUE(saver.WaitForExit(20000));
    PutEntries(registry(), store::ImageSetKey(kSetName), stored);
    PutNumber(registry(), store::kGeneralKey, "StretchScr", 0);
  }

  // A new photo on the drive; Refresh reads it, asks nothing and copies nothing again.
  fs::copy_file(fs::path(LUMIVANE_IMPORT_FOLDER) / "later" / "zebra.jpg", folder / "zebra.jpg");
  {
    ChildProcess cfg(kCfg);
    const HWND main = StartConfiguration(cfg);
    ASSERT_NE(main, nullptr);
    const HWND list = ChildOf(main, "ListBox");
    ASSERT_TRUE(WaitUntil([&] { return ListItems(list) == titles; }));
    ASSERT_TRUE(Xdotool("key alt+f sleep 0.3 key r"));
    std::vector<std::string> refreshed = titles;
    refreshed.push_back("zebra");
    EXPECT_TRUE(WaitUntil([&] { return ListItems(list) == refreshed; })) << ListItems(list).size();
    EXPECT_EQ(VisibleWindowOf(cfg.Id(), "#32770"), nullptr) << "a question on a Refresh that copies nothing";
    ClickApply(main, [](const auto& e) { return e.size() == 6 && SplitPicEntry(e[5]).title == "zebra"; });
    PostMessageA(main, WM_CLOSE, 0, 0);
    EXPECT_TRUE(cfg.WaitForExit(20000));
  }
  EXPECT_EQ(IdentityOf(bigCopy), bigIdentity) << "copied again";
  EXPECT_EQ(IdentityOf(wideCopy), wideIdentity) << "copied again";
  EXPECT_EQ(WholeFile(bigCopy), big);
  // The set's links and copies go in TearDown, before its folder does.
  const std::string link = RecordValue(kSetName, "Link");
  RemoveImportedLinks(UserPictureRoot(), link);
  RegDeleteTreeA(HKEY_CURRENT_USER, ("Software\\Morvanta\\Lumivane\\ImportedSets\\" + std::string(kSetName)).c_str());
  fs::remove_all(folder);
}

}  // namespace
}  // namespace lumivane
