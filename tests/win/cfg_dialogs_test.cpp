// The configuration program's dialogs, viewer, about box, launching and help, in this process on
// a fresh HKEY_CURRENT_USER, driven with the messages a user's input sends.
#include <windows.h>
#include <commctrl.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "base/wide_text_win32.h"
#include "cfg/about_form.h"
#include "cfg/execute.h"
#include "cfg/full_screen_pic_form.h"
#include "cfg/main_form.h"
#include "cfg/scr_settings_form.h"
#include "cfg/wp_settings_form.h"
#include "core/store_fixture.h"
#include "core/test_files.h"
#include "store/registry_win32.h"
#include "store/scr_registry.h"
#include "store/store_layout.h"
#include "store/system_settings_win32.h"
#include "base/wide_text_win32.h"
#include "ui/application.h"
#include "win/compiled_help.h"
#include "win/current_user_override.h"
#include "win/dialog_answer.h"
#include "win/message_wait.h"

namespace lumivane {
namespace {

class DialogsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Application.Initialize(); }

  void SetUp() override {
    PutText(registry(), store::kGeneralKey, "Root", FixtureRoot());
    PutText(registry(), store::kGeneralKey, "CurrentImageSet", "All Image Sets");
    PutNumber(registry(), store::kGeneralKey, "Virgin", 0);
    PutNumber(registry(), store::kGeneralKey, "ImageSpeed", 75);
    PutNumber(registry(), store::kGeneralKey, "PanSpeed", 0);
    PutNumber(registry(), store::kGeneralKey, "WallpaperDelay", 11);
    PutEntries(registry(), store::kImageSetsKey, {"Colours=blue", "All Image Sets="});
    PutEntries(registry(), store::ImageSetKey("Colours"), {"Red=red1"});
    PutEntries(registry(), store::ImageSetKey("All Image Sets"), {"Tall=fit_768x10241", "Red=red1"});
    SystemParametersInfoA(SPI_GETSCREENSAVETIMEOUT, 0, &oldTimeout_, 0);
    main_ = std::make_unique<TMain>(registry(), CurrentSystemSettings());
    scr_ = main_->ScrSettings.get();
    wp_ = main_->WpSettings.get();
    ShowWindow(main_->Handle(), SW_SHOWNOACTIVATE);
  }
  void TearDown() override {
    main_.reset();
    SystemParametersInfoA(SPI_SETSCREENSAVETIMEOUT, static_cast<UINT>(oldTimeout_), nullptr, SPIF_UPDATEINIFILE);
  }
  static RegistryBackend& registry() { return CurrentUserRegistry(); }
  static int Stored(const char* name) { return TScrRegistry(registry(), store::kGeneralKey).ScrReadInteger(name, -99); }

  // The dialog as its opening fills it (shown without its own message loop).
  static void Open(TSettingsDialog& dialog) {
    dialog.Show();
    PumpFor(30);
  }
  static void Click(TButton& button) {
    SendMessageA(GetParent(button.Handle()), WM_COMMAND, MAKEWPARAM(button.Id(), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button.Handle()));
  }
  // What dragging a bar's thumb to a position sends.
  static void Slide(TTrackBar& bar, int position) {
    SendMessageA(bar.Handle(), TBM_SETPOS, TRUE, position);
    SendMessageA(GetParent(bar.Handle()), WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, position),
                 reinterpret_cast<LPARAM>(bar.Handle()));
  }
  static void Type(TEdit& edit, const std::string& text) {
    SendMessageA(edit.Handle(), EM_SETSEL, 0, -1);
    for (char c : text) SendMessageA(edit.Handle(), WM_CHAR, static_cast<WPARAM>(c), 0);
  }

  CurrentUserOverride override_;
  int oldTimeout_ = 0;
  std::unique_ptr<TMain> main_;
  TScrSettingsDlg* scr_ = nullptr;
  TWpSettingsDlg* wp_ = nullptr;
};

TEST_F(DialogsTest, ScreensaverSettingsOpenClampedWithApplyOff) {
  struct Case {
    int timeout;
    int minutes;
  };
  for (const Case c : {Case{90, 1}, Case{7200, 60}, Case{0, 1}, Case{600, 10}}) {
    main_->FSettings->ScreenSaverTimeout = c.timeout;
    Open(*scr_);
    EXPECT_EQ(scr_->WaitBtn.Position(), c.minutes);
    EXPECT_EQ(scr_->Wait.Text(), std::to_string(c.minutes));
    EXPECT_EQ(scr_->Time.Text(), "16 Minute(s)");  // ImageSpeed 75
    EXPECT_EQ(scr_->PanBar.Position(), 1);         // a stored 0 shows as 1
    EXPECT_EQ(scr_->Pan.Text(), "1");
    EXPECT_FALSE(scr_->Apply.Enabled());
    EXPECT_FALSE(scr_->Changed());
    // OK without a change passes the shown values on, and marks nothing modified.
    Click(scr_->OKBtn);
    EXPECT_EQ(scr_->ModalResult, mrOk);
    EXPECT_EQ(main_->FSettings->ScreenSaverTimeout, c.minutes * 60);
    EXPECT_EQ(main_->FSettings->Values.Slideshow.PanSpeed, 1);
    EXPECT_FALSE(main_->FModified);
    scr_->Hide();
  }
}

TEST_F(DialogsTest, ScreensaverSettingsBarsLabelsAndTheTypedMinutes) {
  Open(*scr_);
  struct Step {
    int position;
    const char* label;
  };
  for (const Step s : {Step{59, "59 Second(s)"}, Step{60, "1 Minute(s)"}, Step{1, "1 Second(s)"}, Step{119, "60 Minute(s)"}}) {
    Slide(scr_->TimeBar, s.position);
    EXPECT_EQ(scr_->Time.Text(), s.label);
  }
  EXPECT_TRUE(scr_->Apply.Enabled());
  Slide(scr_->PanBar, 42);
  EXPECT_EQ(scr_->Pan.Text(), "42");

  Type(scr_->Wait, "x5");  // a letter cannot get in
  EXPECT_EQ(scr_->Wait.Text(), "5");
  SendMessageA(scr_->WaitBtn.Handle(), UDM_SETPOS32, 0, 7);  // the arrows
  Type(scr_->Wait, "99");  // out of range: the up-down keeps its last position
  Click(scr_->OKBtn);
  EXPECT_EQ(main_->FSettings->ScreenSaverTimeout, 7 * 60);
  EXPECT_EQ(main_->FSettings->Values.Slideshow.ImageSpeed, 119);
  EXPECT_EQ(main_->FSettings->Values.Slideshow.PanSpeed, 42);
  EXPECT_TRUE(main_->FModified);  // there were changes
  EXPECT_EQ(Stored("ImageSpeed"), 75);  // nothing stored before Apply
}

TEST_F(DialogsTest, ApplyStoresEverythingAndAnOkRightAfterMarksNothing) {
  Open(*scr_);
  Slide(scr_->TimeBar, 61);
  Click(scr_->Apply);
  EXPECT_FALSE(scr_->Apply.Enabled());
  EXPECT_EQ(Stored("ImageSpeed"), 61);
  EXPECT_EQ(Stored("PanSpeed"), 1);
  EXPECT_FALSE(main_->FModified);
  Click(scr_->OKBtn);
  EXPECT_FALSE(main_->FModified);
  // Cancel passes nothing on.
  scr_->Hide();
  Open(*scr_);
  Slide(scr_->TimeBar, 5);
  Click(scr_->CancelBtn);
  EXPECT_EQ(scr_->ModalResult, mrCancel);
  EXPECT_EQ(main_->FSettings->Values.Slideshow.ImageSpeed, 61);
}

// "Show pictures on every monitor": on for a store without the value, as an earlier version left
// it; a click turns on Apply, and Apply stores it off; opened again, it shows what is stored.
TEST_F(DialogsTest, EveryMonitorIsOnUntilTurnedOffAndApplied) {
  Open(*scr_);
  EXPECT_TRUE(scr_->AllMonitors.Checked());
  EXPECT_TRUE(scr_->AllMonitors.Visible());
  SendMessageW(scr_->AllMonitors.Handle(), BM_CLICK, 0, 0);
  EXPECT_FALSE(scr_->AllMonitors.Checked());
  EXPECT_TRUE(scr_->Apply.Enabled());
  EXPECT_EQ(Stored("AllMonitors"), 1);  // as read: nothing stored before Apply
  Click(scr_->Apply);
  EXPECT_EQ(Stored("AllMonitors"), 0);
  EXPECT_FALSE(main_->FSettings->Values.Slideshow.AllMonitors);
  Click(scr_->OKBtn);
  scr_->Hide();
  Open(*scr_);
  EXPECT_FALSE(scr_->AllMonitors.Checked());
  Click(scr_->CancelBtn);
}

// Apply, clicked, had the focus: the focus moves to OK before Apply goes off, so that the dialog's
// keys still work.
TEST_F(DialogsTest, AfterApplyTheFocusIsOnOkAndTheKeysStillWork) {
  struct Case {
    TSettingsDialog* dialog;
    TTrackBar* bar;
    int position;
  };
  for (const Case& c : {Case{scr_, &scr_->TimeBar, 61}, Case{wp_, &wp_->TimeBar, 6}}) {
    Open(*c.dialog);
    Slide(*c.bar, c.position);
    ASSERT_TRUE(c.dialog->Apply.Enabled());
    ASSERT_TRUE(c.dialog->Apply.SetFocus());
    Click(c.dialog->Apply);
    EXPECT_FALSE(c.dialog->Apply.Enabled());
    EXPECT_EQ(GetFocus(), c.dialog->OKBtn.Handle());
    c.dialog->ModalResult = mrNone;
    PostMessageA(GetFocus(), WM_KEYDOWN, VK_ESCAPE, 0);
    Application.ProcessMessages();
    EXPECT_EQ(c.dialog->ModalResult, mrCancel);
    c.dialog->Hide();
  }
}

// With Ctrl held, PgDn and PgUp are the tab control's page keys: they do not move the bar that has
// the focus.
TEST_F(DialogsTest, ThePageKeysDoNotMoveTheFocusedBar) {
  Open(*scr_);
  Slide(scr_->TimeBar, 61);
  ASSERT_TRUE(scr_->TimeBar.SetFocus());
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  const BYTE ctrl = keys[VK_CONTROL];
  for (const WPARAM key : {VK_NEXT, VK_PRIOR}) {
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    PostMessageA(scr_->TimeBar.Handle(), WM_KEYDOWN, key, 0);
    Application.ProcessMessages();
    keys[VK_CONTROL] = ctrl;
    SetKeyboardState(keys);
    EXPECT_EQ(scr_->TimeBar.Position(), 61) << key;
  }
  // Without Ctrl, PgDn moves it.
  PostMessageA(scr_->TimeBar.Handle(), WM_KEYDOWN, VK_NEXT, 0);
  Application.ProcessMessages();
  EXPECT_NE(scr_->TimeBar.Position(), 61);
  scr_->Hide();
}

TEST_F(DialogsTest, WallpaperSettingsShowNeverForValuesOutsideTheRange) {
  for (const int stored : {11, -5}) {
    main_->FSettings->WallpaperDelay = stored;
    Open(*wp_);
    EXPECT_EQ(wp_->TimeBar.Position(), -1);
    EXPECT_EQ(wp_->Time.Text(), "Never");
    EXPECT_FALSE(wp_->Apply.Enabled());
    Click(wp_->OKBtn);
    EXPECT_EQ(main_->FSettings->WallpaperDelay, -1);
    EXPECT_FALSE(main_->FModified);
    wp_->Hide();
  }
  Open(*wp_);
  struct Step {
    int position;
    const char* label;
  };
  for (const Step s : {Step{0, "On Boot"}, Step{6, "6 Day(s)"}, Step{7, "1 Week(s)"}, Step{10, "4 Week(s)"}}) {
    Slide(wp_->TimeBar, s.position);
    EXPECT_EQ(wp_->Time.Text(), s.label);
  }
  SendMessageA(wp_->Show.Handle(), BM_CLICK, 0, 0);
  Click(wp_->Apply);
  EXPECT_EQ(Stored("WallpaperDelay"), 10);
  EXPECT_FALSE(main_->FModified);
}

// Opening a dialog reloads the settings only when nothing is pending: a set chosen, or a
// dialog's OK, stays in force until it is applied.
TEST_F(DialogsTest, OpeningADialogKeepsChangesNotYetApplied) {
  SendMessageA(main_->ImageSetList.Handle(), CB_SETCURSEL, 0, 0);
  SendMessageA(main_->Handle(), WM_COMMAND, MAKEWPARAM(main_->ImageSetList.Id(), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(main_->ImageSetList.Handle()));
  TTimer ok;
  ok.OnTimer = [&] { Click(scr_->OKBtn); };
  ok.SetInterval(50);
  main_->OptionsScreensaverSettingsClick();
  ok.SetEnabled(false);
  EXPECT_EQ(main_->FSettings->Values.CurrentImageSet, "Colours");
  main_->ApplyChanges();
  EXPECT_EQ(TScrRegistry(registry(), store::kGeneralKey).ScrReadString("CurrentImageSet", ""), "Colours");
  // On a clean window the dialog reads the store afresh.
  PutNumber(registry(), store::kGeneralKey, "PanSpeed", 33);
  TTimer cancel;
  cancel.OnTimer = [&] { Click(scr_->CancelBtn); };
  cancel.SetInterval(50);
  main_->OptionsScreensaverSettingsClick();
  EXPECT_EQ(main_->FSettings->Values.Slideshow.PanSpeed, 33);
}

TEST_F(DialogsTest, TheViewerFitsThePictureToTheScreenAndAClickClosesIt) {
  TFullScreenPic& viewer = *main_->Viewer;
  SendMessageA(main_->ImageList.Handle(), LB_SETCURSEL, 0, 0);
  main_->ShowSelectedImage();  // the portrait 768 x 1024
  bool drawn = false;
  TTimer look;
  look.OnTimer = [&] {
    look.SetEnabled(false);
    const TBitmap* picture = viewer.Image.Picture();
    const int w = GetSystemMetrics(SM_CXSCREEN);
    const int h = GetSystemMetrics(SM_CYSCREEN);
    drawn = picture != nullptr && picture->Width() == w && picture->Height() == h &&
            GetPixel(picture->DC(), 0, h / 2) == RGB(0, 0, 0) && GetGValue(GetPixel(picture->DC(), w / 2, h / 2)) > 200;
    SendMessageA(viewer.Image.Handle(), WM_KEYDOWN, VK_ESCAPE, 0);  // no keys of its own
    SendMessageA(viewer.Image.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    SendMessageA(viewer.Image.Handle(), WM_LBUTTONUP, 0, 0);
  };
  look.SetInterval(100);
  main_->ImageViewfullscreenClick();
  EXPECT_TRUE(drawn);
  EXPECT_EQ(viewer.PicturePath, FixtureRoot() + "fit_768x1024.jpg");
  EXPECT_FALSE(IsWindowVisible(viewer.Handle()));
  EXPECT_TRUE(IsWindowEnabled(main_->Handle()));
}

TEST_F(DialogsTest, EachGlobalFormIsClearedWhenItsObjectGoes) {
  EXPECT_EQ(Main, main_.get());
  EXPECT_EQ(ScrSettingsDlg, main_->ScrSettings.get());
  EXPECT_EQ(WpSettingsDlg, main_->WpSettings.get());
  EXPECT_EQ(FullScreenPic, main_->Viewer.get());
  EXPECT_EQ(AboutBox, main_->About.get());
  {
    TFullScreenPic viewer(main_->Handle());
    EXPECT_EQ(FullScreenPic, &viewer);
  }
  EXPECT_EQ(FullScreenPic, nullptr);
  main_.reset();
  EXPECT_EQ(Main, nullptr);
  EXPECT_EQ(ScrSettingsDlg, nullptr);
  EXPECT_EQ(WpSettingsDlg, nullptr);
  EXPECT_EQ(AboutBox, nullptr);
}

TEST_F(DialogsTest, TheAboutBoxClosesOnEnterOrAClickOnThePictureButNotOnEscapeOrTheLink) {
  TAboutBox about(main_->Handle());
  ASSERT_NE(about.Image1.Picture(), nullptr);
  EXPECT_EQ(about.Image1.Picture()->Width(), 400);
  struct Way {
    const char* name;
    std::function<void()> act;
    bool closes;
  };
  const Way ways[] = {
      {"Enter", [&] { PostMessageA(about.Handle(), WM_KEYDOWN, VK_RETURN, 0); }, true},
      {"click",
       [&] {
         SendMessageA(about.Image1.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
         SendMessageA(about.Image1.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
       },
       true},
      {"Escape", [&] { PostMessageA(about.Handle(), WM_KEYDOWN, VK_ESCAPE, 0); }, false},
  };
  for (const Way& way : ways) {
    TTimer act;
    int ticks = 0;
    bool stillOpen = false;
    act.OnTimer = [&] {
      if (++ticks == 1) {
        way.act();
      } else {
        stillOpen = IsWindowVisible(about.Handle()) != FALSE;
        about.ModalResult = mrCancel;
        act.SetEnabled(false);
      }
    };
    act.SetInterval(150);
    const int result = about.ShowModal();
    EXPECT_EQ(stillOpen || result == mrCancel, !way.closes) << way.name;
  }
}

// A shown top-level window, of any process, whose title names the notices.
BOOL CALLBACK FindNoticesWindow(HWND hwnd, LPARAM found) {
  wchar_t title[256] = {};
  GetWindowTextW(hwnd, title, 256);
  if (IsWindowVisible(hwnd) && wcsstr(title, L"THIRD-PARTY-NOTICES") != nullptr) {
    *reinterpret_cast<HWND*>(found) = hwnd;
    return FALSE;
  }
  return TRUE;
}

TEST_F(DialogsTest, TheAboutBoxsLicencesLinkOpensTheNoticesBesideTheProgramOrSaysTheyAreMissing) {
  // Beside the program, where the installer puts them (and the build beside this test).
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  const std::filesystem::path notices = std::filesystem::path(self).parent_path() / L"THIRD-PARTY-NOTICES.txt";
  EXPECT_EQ(WideFromUtf8(NoticesFilePath()), notices.wstring());
  ASSERT_TRUE(std::filesystem::exists(notices));
  // Windows opens text files in Notepad; a fresh Wine prefix has the file type but not the
  // extension's link to it.
  HKEY txt = nullptr;
  DWORD made = 0;
  ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Classes\\.txt", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &txt, &made),
            ERROR_SUCCESS);
  if (made == REG_CREATED_NEW_KEY) {
    RegSetValueExW(txt, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(L"txtfile"), sizeof L"txtfile");
  }
  RegCloseKey(txt);
  struct Unlink {
    bool made;
    ~Unlink() {
      if (made) RegDeleteKeyW(HKEY_LOCAL_MACHINE, L"Software\\Classes\\.txt");
    }
  } unlink{made == REG_CREATED_NEW_KEY};
  TAboutBox about(main_->Handle());
  const auto clickLicences = [&] {
    SendMessageW(about.Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(about.LicencesLink.Handle()), STN_CLICKED),
                 reinterpret_cast<LPARAM>(about.LicencesLink.Handle()));
  };
  {
    DialogAnswer none("Error opening file", IDOK);
    clickLicences();
    HWND shown = nullptr;
    PumpUntil([&] { return !EnumWindows(FindNoticesWindow, reinterpret_cast<LPARAM>(&shown)) || shown != nullptr; },
              10000);
    ASSERT_NE(shown, nullptr) << "no window shows the notices";
    PostMessageW(shown, WM_CLOSE, 0, 0);
    EXPECT_FALSE(none.Answered());
  }
  // Without them: the box names the file that is missing.
  const std::filesystem::path away = notices.wstring() + L".away";
  ASSERT_TRUE(MoveFileExW(notices.c_str(), away.c_str(), MOVEFILE_REPLACE_EXISTING));
  DialogAnswer box("Error opening file", IDOK);
  clickLicences();
  PumpUntil([&] { return box.Answered(); }, 5000);
  MoveFileExW(away.c_str(), notices.c_str(), MOVEFILE_REPLACE_EXISTING);
  EXPECT_TRUE(box.Answered());
  EXPECT_NE(box.Text().find(Utf8FromWide(notices.wstring())), std::string::npos) << box.Text();
}

TEST(LaunchErrors, TheBoxTextQuotesTheTargetAndTheSystemsText) {
  const std::string known = LaunchErrorText("C:\\windows\\Lumivane.scr /s", ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(known.rfind("Trying to open \"C:\\windows\\Lumivane.scr /s\"\r\n", 0), 0u);
  EXPECT_GT(known.size(), std::string("Trying to open \"C:\\windows\\Lumivane.scr /s\"\r\n").size());
  EXPECT_EQ(LaunchErrorText("x", 0x2000FFFF), "Trying to open \"x\"\r\n");  // no text for the code
}

bool SaverRunning(bool kill) {
  bool found = false;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
    if (lstrcmpiA(entry.szExeFile, "Lumivane.scr") == 0) {
      found = true;
      if (kill) {
        HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, entry.th32ProcessID);
        if (process != nullptr) {
          TerminateProcess(process, 0);
          CloseHandle(process);
        }
      }
    }
  }
  CloseHandle(snapshot);
  return found;
}

TEST_F(DialogsTest, PreviewAppliesFirstThenStartsTheSaverFromTheWindowsDirectory) {
  char windows[MAX_PATH] = {};
  GetWindowsDirectoryA(windows, MAX_PATH);
  const std::string installed = std::string(windows) + "\\Lumivane.scr";
  DeleteFileA(installed.c_str());
  SaverRunning(true);
  // The saver is missing: the error box, and the changes applied all the same.
  main_->SetModified(true);
  main_->FSettings->Values.Slideshow.PanSpeed = 77;
  {
    DialogAnswer box("Error executing command", IDOK);
    main_->PreviewScreensaver1Click();
    EXPECT_TRUE(box.Answered());
    EXPECT_EQ(box.Text().rfind("Trying to open \"\"" + installed + "\" /s\"", 0), 0u) << box.Text();
  }
  EXPECT_FALSE(main_->FModified);
  EXPECT_EQ(Stored("PanSpeed"), 77);
  // Installed: it starts, and nothing waits for it.
  ASSERT_TRUE(CopyFileA(LUMIVANE_SCR, installed.c_str(), FALSE));
  DialogAnswer none("Error executing command", IDOK);
  main_->PreviewScreensaver1Click();
  EXPECT_TRUE(PumpUntil([] { return SaverRunning(false); }, 5000));
  EXPECT_FALSE(none.Answered());
  SaverRunning(true);
  DeleteFileA(installed.c_str());
}

BOOL CALLBACK FindHelpWindow(HWND hwnd, LPARAM found) {
  char cls[32] = {};
  GetClassNameA(hwnd, cls, sizeof cls);
  DWORD pid = 0;
  GetWindowThreadProcessId(hwnd, &pid);
  if (pid == GetCurrentProcessId() && lstrcmpA(cls, "HH Parent") == 0) {
    *reinterpret_cast<HWND*>(found) = hwnd;
    return FALSE;
  }
  return TRUE;
}

TEST_F(DialogsTest, HelpOpensTheContentsOfOurHelpFileOrSaysItIsMissing) {
  Application.HelpFile = "Lumivane.chm";  // built beside this program
  ASSERT_TRUE(std::filesystem::exists(HelpFilePath()));
  main_->HelpContentsClick();
  HWND help = nullptr;
  PumpUntil([&] { return !EnumWindows(FindHelpWindow, reinterpret_cast<LPARAM>(&help)) || help != nullptr; }, 5000);
  ASSERT_NE(help, nullptr);
  DestroyWindow(help);
  Application.HelpFile = "Missing.chm";
  DialogAnswer box("Error executing command", IDOK);
  main_->HelpIndexClick();
  EXPECT_TRUE(box.Answered());
  EXPECT_NE(box.Text().find("Missing.chm"), std::string::npos);
  // F1 anywhere in the main window opens the help as the menu's Contents does.
  DialogAnswer f1("Error executing command", IDOK);
  PostMessageA(main_->ImageList.Handle(), WM_KEYDOWN, VK_F1, 0);
  Application.ProcessMessages();
  EXPECT_TRUE(f1.Answered());
}

// The commands of a menu and its submenus as the user reads them: without the keyboard's "&"
// and without a closing "...".
void CollectCommands(HMENU menu, std::vector<std::string>& commands) {
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    wchar_t text[256] = {};
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_SUBMENU;
    item.dwTypeData = text;
    item.cch = 255;
    ASSERT_TRUE(GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &item));
    if ((item.fType & MFT_SEPARATOR) != 0) continue;
    if (item.hSubMenu != nullptr) {
      CollectCommands(item.hSubMenu, commands);
      continue;
    }
    std::string caption;
    const std::string shown = Utf8FromWide(text);
    for (std::size_t at = 0; at < shown.size(); ++at) {
      if (shown[at] == '&' && at + 1 < shown.size()) ++at;
      caption += shown[at];
    }
    if (caption.size() > 3 && caption.compare(caption.size() - 3, 3, "...") == 0) caption.resize(caption.size() - 3);
    commands.push_back(caption);
  }
}

// Every command of the main window's menu bar, as the window has it, and of the picture's
// pop-up menu has an entry of its name in the index of the compiled help.
TEST_F(DialogsTest, EveryMenuCommandHasAnEntryInTheIndexOfTheCompiledHelp) {
  Application.HelpFile = "Lumivane.chm";  // built beside this program
  const std::string index = CompiledHelpFile(HelpFilePath() + "::/Lumivane.hhk");
  ASSERT_NE(index.find("text/sitemap"), std::string::npos) << "no index in " << HelpFilePath();
  std::vector<std::string> commands;
  CollectCommands(GetMenu(main_->Handle()), commands);
  CollectCommands(main_->PopupMenu.Handle(), commands);
  for (const char* command : {"New Image Set from Folder", "Delete Image Set", "Refresh Image Set", "Exit", "About",
                              "View full screen"}) {
    EXPECT_NE(std::find(commands.begin(), commands.end(), command), commands.end()) << command;
  }
  for (const std::string& command : commands) {
    EXPECT_NE(index.find("<param name=\"Name\" value=\"" + command + "\">"), std::string::npos) << command;
  }
}

}  // namespace
}  // namespace lumivane
