// The configuration program's main window in this process, on a fresh HKEY_CURRENT_USER and
// Wine's real system settings, driven with the messages a user's input sends.
#include "cfg/main_form.h"

#include <gtest/gtest.h>

#include <windowsx.h>

#include "core/jpeg_memory_limit.h"
#include "core/store_fixture.h"
#include "core/test_files.h"
#include "store/registry_win32.h"
#include "store/scr_registry.h"
#include "store/store_layout.h"
#include "store/system_settings_win32.h"
#include "ui/application.h"
#include "win/current_user_override.h"
#include "win/dialog_answer.h"
#include "win/message_wait.h"
#include "win/script_texts.h"

namespace lumivane {
namespace {

const char* const kColours = "Software\\Morvanta\\Lumivane\\ImageSets\\Colours";

class MainFormTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Application.Initialize(); }

  void SetUp() override {
    PutText(registry(), store::kGeneralKey, "Root", FixtureRoot());
    PutText(registry(), store::kGeneralKey, "CurrentImageSet", "colours");
    PutNumber(registry(), store::kGeneralKey, "Virgin", 0);
    PutEntries(registry(), store::kImageSetsKey, {"Colours=blue", "Empty=blue", "All Image Sets="});
    PutEntries(registry(), kColours,
               {"Red*Painted=red1", "Blue=blue0", "Wide & Green=green_wide1", "Tall=green_tall1", "Gone=missing1"});
    PutEntries(registry(), store::ImageSetKey("Empty"), {});
    PutEntries(registry(), store::ImageSetKey("All Image Sets"), {"Red=red1", "Blue=blue1"});
  }

  static RegistryBackend& registry() { return CurrentUserRegistry(); }

  std::unique_ptr<TMain> Make() {
    auto main = std::make_unique<TMain>(registry(), CurrentSystemSettings());
    ShowWindow(main->Handle(), SW_SHOWNOACTIVATE);
    PumpFor(50);
    return main;
  }

  // What a user's choice of a set in the set box sends.
  static void ChooseSet(TMain& main, int index) {
    SendMessageA(main.ImageSetList.Handle(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageA(main.Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(main.ImageSetList.Handle()), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(main.ImageSetList.Handle()));
  }
  // A press on a tool bar button.
  static void Press(TToolBar& bar, TToolButton& button) {
    SendMessageA(GetParent(bar.Handle()), WM_COMMAND, MAKEWPARAM(button.Command(), BN_CLICKED),
                 reinterpret_cast<LPARAM>(bar.Handle()));
  }
  static int ItemTop(TMain& main, int index) {
    RECT r{};
    SendMessageA(main.ImageList.Handle(), LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r));
    return r.top;
  }
  // A click on an item's text, or on its check box.
  static void ClickItem(TMain& main, int index, bool onBox = false) {
    const LPARAM at = MAKELPARAM(onBox ? 5 : 60, ItemTop(main, index) + 5);
    SendMessageA(main.ImageList.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(main.ImageList.Handle(), WM_LBUTTONUP, 0, at);
  }
  static std::vector<std::string> Items(TMain& main) {
    std::vector<std::string> items;
    for (int i = 0; i < main.ImageList.Count(); ++i) {
      items.push_back(main.ImageList.Item(i) + (main.ImageList.Checked(i) ? "+" : "-"));
    }
    return items;
  }
  // The colour the screen shows at a point of the picture view.
  static COLORREF ViewPixel(TMain& main, int x, int y) {
    PumpFor(80);
    POINT p{x, y};
    ClientToScreen(main.Image.Handle(), &p);
    HDC screen = GetDC(nullptr);
    const COLORREF c = GetPixel(screen, p.x, p.y);
    ReleaseDC(nullptr, screen);
    return c;
  }
  static bool Near(COLORREF c, COLORREF want) {
    return std::abs(GetRValue(c) - GetRValue(want)) < 40 && std::abs(GetGValue(c) - GetGValue(want)) < 40 &&
           std::abs(GetBValue(c) - GetBValue(want)) < 40;
  }
  static bool Clean(TMain& main) {
    return !main.FModified && !main.FileApplyChanges->Enabled() && !main.ToolbarApply->Enabled() &&
           main.StatusBar.PanelText(0).empty();
  }
  static bool Modified(TMain& main) {
    return main.FModified && main.FileApplyChanges->Enabled() && main.ToolbarApply->Enabled() &&
           main.StatusBar.PanelText(0) == "Modified";
  }

  CurrentUserOverride override_;
};

TEST_F(MainFormTest, StartsCleanOnTheStoredSetWithItsCreditsThenShowsItsFirstPicture) {
  auto main = Make();
  EXPECT_EQ(main->Text(), "Lumivane Configuration");
  EXPECT_EQ(main->ClientWidth(), 627);
  EXPECT_EQ(main->ClientHeight(), 424);
  EXPECT_TRUE(Clean(*main));
  // The stored name differs in letter case: the set box shows the catalogue's.
  EXPECT_EQ(main->ImageSetList.Item(main->ImageSetList.ItemIndex()), "Colours");
  EXPECT_EQ(Items(*main), (std::vector<std::string>{"Red+", "Blue-", "Wide & Green+", "Tall+", "Gone+"}));
  EXPECT_EQ(main->ImageList.ItemIndex(), -1);
  // Credits mode: the credits picture stretched over the view, nothing to set as wallpaper.
  EXPECT_TRUE(Near(ViewPixel(*main, 5, 5), RGB(0, 0, 255)));
  EXPECT_TRUE(Near(ViewPixel(*main, 395, 295), RGB(0, 0, 255)));
  EXPECT_TRUE(main->FCurrentPic.empty());
  EXPECT_FALSE(main->InfoBtn->Enabled());
  EXPECT_FALSE(main->ToolbarSetAsWp->Enabled());
  EXPECT_FALSE(main->ImageSetaswallpaper->Enabled());
  EXPECT_FALSE(main->PopupMenu.AutoPopup);
  EXPECT_TRUE(main->WebLink.Visible());
  EXPECT_EQ(main->Title.Text(), "");
  EXPECT_TRUE(main->Timer.Running());
  EXPECT_EQ(main->Timer.Interval(), 15000u);

  main->TimerTimer();
  EXPECT_EQ(main->ImageList.ItemIndex(), 0);
  EXPECT_EQ(main->FCurrentPic, "red.jpg");
  EXPECT_EQ(main->Title.Text(), "Red");
  EXPECT_EQ(main->Credits.Text(), "Painted");
  EXPECT_TRUE(Near(ViewPixel(*main, 200, 150), RGB(255, 0, 0)));
  EXPECT_TRUE(main->ToolbarSetAsWp->Enabled());
  EXPECT_TRUE(main->ImageSetaswallpaper->Enabled());
  EXPECT_TRUE(main->PopupMenu.AutoPopup);
  EXPECT_TRUE(main->InfoBtn->Enabled());
  EXPECT_FALSE(main->WebLink.Visible());
  EXPECT_FALSE(main->Timer.Running());
  EXPECT_EQ(main->Timer.Interval(), 4000u);
  EXPECT_TRUE(Clean(*main));
}

TEST_F(MainFormTest, ChoosingSetsAndPictures) {
  auto main = Make();
  // A click while the credits are on show stops the timer for good.
  ClickItem(*main, 2);
  EXPECT_FALSE(main->Timer.Enabled());
  EXPECT_EQ(main->Title.Text(), "Wide & Green");  // the ampersand as it is
  EXPECT_EQ(main->FCurrentPic, "green_wide.jpg");
  // A picture that cannot be loaded: a black view, its title all the same.
  ClickItem(*main, 4);
  EXPECT_EQ(main->Title.Text(), "Gone");
  EXPECT_EQ(main->Image.Picture(), nullptr);
  EXPECT_TRUE(Near(ViewPixel(*main, 200, 150), RGB(0, 0, 0)));

  // "All Image Sets": its first picture at once, no credits, no timer.
  ChooseSet(*main, 2);
  EXPECT_TRUE(Modified(*main));
  EXPECT_EQ(main->FSettings->Values.CurrentImageSet, "All Image Sets");
  EXPECT_EQ(main->ImageList.ItemIndex(), 0);
  EXPECT_EQ(main->Title.Text(), "Red");
  EXPECT_FALSE(main->InfoBtn->Enabled());
  EXPECT_FALSE(main->Timer.Enabled());

  // A set with credits but no pictures: credits, then a black view and the timer off, no error.
  ChooseSet(*main, 1);
  EXPECT_EQ(main->ImageList.Count(), 0);
  EXPECT_TRUE(main->Timer.Running());
  EXPECT_EQ(main->Timer.Interval(), 4000u);
  EXPECT_TRUE(Near(ViewPixel(*main, 200, 150), RGB(0, 0, 255)));
  main->TimerTimer();
  EXPECT_FALSE(main->Timer.Enabled());
  EXPECT_EQ(main->Image.Picture(), nullptr);
  EXPECT_TRUE(main->FCurrentPic.empty());
  EXPECT_FALSE(main->ToolbarSetAsWp->Enabled());
  EXPECT_TRUE(main->InfoBtn->Enabled());  // the credits can be seen again
  Press(main->ToolBar2, *main->InfoBtn);
  EXPECT_TRUE(Near(ViewPixel(*main, 200, 150), RGB(0, 0, 255)));
}

TEST_F(MainFormTest, TicksMovesAndDropsChangeListAndCatalogueAlike) {
  auto main = Make();
  main->TimerTimer();
  ClickItem(*main, 1, true);  // the check box of "Blue"
  EXPECT_TRUE(Modified(*main));
  EXPECT_TRUE(main->FCatalogue->PictureEnabled(0, 1));
  SendMessageA(main->ImageList.Handle(), WM_KEYDOWN, VK_SPACE, 0);  // "Blue" is selected now
  EXPECT_FALSE(main->FCatalogue->PictureEnabled(0, 1));
  EXPECT_FALSE(main->ImageList.Checked(1));

  Press(main->ToolBar1, *main->Up);  // "Blue" to the top, keeping its check mark and selection
  EXPECT_EQ(Items(*main), (std::vector<std::string>{"Blue-", "Red+", "Wide & Green+", "Tall+", "Gone+"}));
  EXPECT_EQ(main->ImageList.ItemIndex(), 0);
  EXPECT_EQ(main->Title.Text(), "Blue");
  main->SetModified(false);
  Press(main->ToolBar1, *main->Up);  // the first cannot go up
  EXPECT_TRUE(Clean(*main));
  main->ImageList.SetItemIndex(4);
  Press(main->ToolBar1, *main->Down);  // nor the last down
  EXPECT_TRUE(Clean(*main));
  main->ImageList.SetItemIndex(-1);
  Press(main->ToolBar1, *main->Up);
  Press(main->ToolBar1, *main->Down);
  EXPECT_TRUE(Clean(*main));
  main->ImageList.SetItemIndex(0);
  Press(main->ToolBar1, *main->Down);
  EXPECT_EQ(main->FCatalogue->PictureTitle(0, 1), "Blue");
  EXPECT_FALSE(main->FCatalogue->PictureEnabled(0, 1));

  // Drags of a five-picture list: from, onto (5: the empty area below), the order after.
  struct Drop {
    int from;
    int onto;
    std::vector<std::string> after;
  };
  const std::vector<std::string> start{"A", "B", "C", "D", "E"};
  const Drop drops[] = {
      {0, 3, {"B", "C", "A", "D", "E"}},  // directly above the picture dropped on
      {4, 1, {"A", "E", "B", "C", "D"}},
      {2, 3, {"A", "B", "C", "D", "E"}},  // onto the next picture: nothing moves
      {1, 5, {"A", "C", "D", "E", "B"}},  // below the last: it becomes the last
      {5, 1, {"A", "B", "C", "D", "E"}},  // a drag from the empty area moves nothing
  };
  for (const Drop& drop : drops) {
    PutEntries(registry(), kColours, {"A=red1", "B=red0", "C=red1", "D=red1", "E=red1"});
    main = Make();
    const HWND list = main->ImageList.Handle();
    const int pressY = drop.from < 5 ? ItemTop(*main, drop.from) + 5 : 5 * 13 + 20;
    const int dropY = drop.onto < 5 ? ItemTop(*main, drop.onto) + 5 : 5 * 13 + 20;
    SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, pressY));
    SendMessageA(list, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(60, pressY + 30));
    SendMessageA(list, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(60, dropY));
    // While dragging, a line shows where the picture lands: above the item under the pointer.
    EXPECT_EQ(main->ImageList.DropLine(), drop.from < 5 ? drop.onto : -1);
    SendMessageA(list, WM_LBUTTONUP, 0, MAKELPARAM(60, dropY));
    EXPECT_EQ(main->ImageList.DropLine(), -1);
    std::vector<std::string> order;
    for (int i = 0; i < 5; ++i) order.push_back(main->FCatalogue->PictureTitle(0, i));
    EXPECT_EQ(order, drop.after) << drop.from << " onto " << drop.onto;
    std::vector<std::string> shown;
    for (int i = 0; i < 5; ++i) shown.push_back(main->ImageList.Item(i));
    EXPECT_EQ(shown, drop.after);
    const auto b = std::find(order.begin(), order.end(), "B") - order.begin();
    EXPECT_FALSE(main->ImageList.Checked(static_cast<int>(b)));  // the check marks travel with their pictures
    EXPECT_FALSE(main->ImageList.Dragging());
  }
}

// Escape during a drag ends it with no drop: the list sees the key before the window's dialog
// keys would turn it into Cancel.
TEST_F(MainFormTest, EscapeCancelsADragInTheList) {
  auto main = Make();
  const HWND list = main->ImageList.Handle();
  SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, ItemTop(*main, 0) + 5));
  SendMessageA(list, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(60, ItemTop(*main, 3) + 5));
  ASSERT_TRUE(main->ImageList.Dragging());
  PostMessageA(list, WM_KEYDOWN, VK_ESCAPE, 0);
  Application.ProcessMessages();
  EXPECT_FALSE(main->ImageList.Dragging());
  EXPECT_EQ(main->ImageList.DropLine(), -1);
  SendMessageA(list, WM_LBUTTONUP, 0, MAKELPARAM(60, ItemTop(*main, 3) + 5));
  EXPECT_EQ(Items(*main), (std::vector<std::string>{"Red+", "Blue-", "Wide & Green+", "Tall+", "Gone+"}));
  EXPECT_TRUE(Clean(*main));
}

// The title and credits lines end above the bottom line of the "Image" frame (its last two rows).
TEST_F(MainFormTest, TheLinesBelowThePreviewLeaveTheFrameLineAlone) {
  auto main = Make();
  RECT frame;
  GetWindowRect(main->ImageGroup.Handle(), &frame);
  for (TLabel* line : {&main->Title, &main->Credits}) {
    RECT r;
    GetWindowRect(line->Handle(), &r);
    EXPECT_LE(r.bottom, frame.bottom - 2) << line->Text();
    EXPECT_GE(r.left, frame.left + 2);
    EXPECT_LE(r.right, frame.right - 2);
  }
}

TEST_F(MainFormTest, HoverShowsTheTitleUnderThePointer) {
  auto main = Make();
  const HWND list = main->ImageList.Handle();
  SendMessageA(list, WM_MOUSEMOVE, 0, MAKELPARAM(60, ItemTop(*main, 2) + 5));
  EXPECT_EQ(main->StatusBar.PanelText(1), "Wide & Green");
  SendMessageA(list, WM_MOUSEMOVE, 0, MAKELPARAM(60, ItemTop(*main, 4) + 40));
  EXPECT_EQ(main->StatusBar.PanelText(1), "");
  SendMessageA(list, WM_MOUSEMOVE, 0, MAKELPARAM(60, ItemTop(*main, 0) + 5));
  EXPECT_EQ(main->StatusBar.PanelText(1), "Red");
  SendMessageA(list, WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(main->StatusBar.PanelText(1), "");
}

// Titles, credits and set names in the scripts of the user's photos, and one beyond the BMP (a
// surrogate pair), as Windows holds them in the controls: read back as UTF-16.
TEST_F(MainFormTest, TextInEveryScriptReachesEveryControlAsItWasStored) {
  const ScriptText kSet{"set", "Фото 长城", L"\u0424\u043E\u0442\u043E \u957F\u57CE"};
  const ScriptText& kCredits = kScriptTexts[2];
  std::vector<std::string> entries;
  for (const ScriptText& title : kScriptTexts) entries.push_back(std::string(title.utf8) + "*" + kCredits.utf8 + "=red1");
  PutEntries(registry(), store::kImageSetsKey, {std::string(kSet.utf8) + "=blue", "Colours=blue"});
  PutEntries(registry(), store::ImageSetKey(kSet.utf8), entries);
  PutText(registry(), store::kGeneralKey, "CurrentImageSet", kSet.utf8);
  auto main = Make();

  auto comboItem = [&](int i) {
    wchar_t text[128] = {};
    SendMessageW(main->ImageSetList.Handle(), CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    return std::wstring(text);
  };
  EXPECT_EQ(comboItem(0), kSet.utf16);
  EXPECT_EQ(comboItem(main->ImageSetList.ItemIndex()), kSet.utf16);
  const HWND list = main->ImageList.Handle();
  ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), static_cast<LRESULT>(std::size(kScriptTexts)));
  for (int i = 0; i < static_cast<int>(std::size(kScriptTexts)); ++i) {
    SCOPED_TRACE(kScriptTexts[i].what);
    wchar_t text[128] = {};
    SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    EXPECT_EQ(std::wstring(text), kScriptTexts[i].utf16);
    // The pointer over it: its title in the status bar.
    SendMessageW(list, WM_MOUSEMOVE, 0, MAKELPARAM(60, ItemTop(*main, i) + 5));
    wchar_t panel[128] = {};
    SendMessageW(main->StatusBar.Handle(), SB_GETTEXTW, 1, reinterpret_cast<LPARAM>(panel));
    EXPECT_EQ(std::wstring(panel), kScriptTexts[i].utf16);
    // Chosen: its title and credits under the preview.
    ClickItem(*main, i);
    wchar_t title[128] = {};
    GetWindowTextW(main->Title.Handle(), title, 128);
    EXPECT_EQ(std::wstring(title), kScriptTexts[i].utf16);
    wchar_t credits[128] = {};
    GetWindowTextW(main->Credits.Handle(), credits, 128);
    EXPECT_EQ(std::wstring(credits), kCredits.utf16);
  }
}

TEST_F(MainFormTest, ApplyStoresEverySetEditedAndTheChosenSet) {
  auto main = Make();
  main->TimerTimer();
  ClickItem(*main, 0, true);  // Red off
  ChooseSet(*main, 2);        // All Image Sets
  ClickItem(*main, 1);
  Press(main->ToolBar1, *main->Up);
  Press(main->Toolbar, *main->ToolbarApply);
  EXPECT_TRUE(Clean(*main));
  EXPECT_EQ(StoredEntries(registry(), kColours),
            (std::vector<std::string>{"Red*Painted=red0", "Blue=blue0", "Wide & Green=green_wide1", "Tall=green_tall1",
                                      "Gone=missing1"}));
  EXPECT_EQ(StoredEntries(registry(), store::ImageSetKey("All Image Sets")),
            (std::vector<std::string>{"Blue=blue1", "Red=red1"}));
  EXPECT_EQ(TScrRegistry(registry(), store::kGeneralKey).ScrReadString("CurrentImageSet", ""), "All Image Sets");
}

TEST_F(MainFormTest, ClosingAModifiedWindowAsksAndSavesOnlyOnOk) {
  for (const int answer : {IDCANCEL, IDOK}) {
    auto main = Make();
    ClickItem(*main, 0, true);
    {
      DialogAnswer box("Confirm", answer);
      SendMessageA(main->Handle(), WM_CLOSE, 0, 0);
      EXPECT_TRUE(box.Answered());
      EXPECT_EQ(box.Text(), "Save Changes?");
    }
    EXPECT_EQ(main->Handle(), nullptr);  // closed either way
    EXPECT_EQ(StoredEntries(registry(), kColours)[0], answer == IDOK ? "Red*Painted=red0" : "Red*Painted=red1");
  }
  auto clean = Make();
  DialogAnswer none("Confirm", IDOK);
  SendMessageA(clean->Handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(clean->Handle(), nullptr);
  EXPECT_FALSE(none.Answered());
}

TEST_F(MainFormTest, AStoredSetNameThatNamesNoSetShowsTheFirstAndMarksTheWindowModified) {
  PutText(registry(), store::kGeneralKey, "CurrentImageSet", "Vanished");
  auto main = Make();
  EXPECT_EQ(main->ImageSetList.ItemIndex(), 0);
  EXPECT_EQ(main->FSettings->Values.CurrentImageSet, "Colours");
  EXPECT_TRUE(Modified(*main));
  ChooseSet(*main, 2);  // the set box works as usual
  EXPECT_EQ(main->Title.Text(), "Red");
}

TEST_F(MainFormTest, AnEmptyCatalogueLeavesNothingToShowOrSet) {
  PutEntries(registry(), store::kImageSetsKey, {});
  auto main = Make();
  EXPECT_EQ(main->ImageSetList.Count(), 0);
  EXPECT_EQ(main->ImageList.Count(), 0);
  EXPECT_FALSE(main->InfoBtn->Enabled());
  EXPECT_FALSE(main->ToolbarSetAsWp->Enabled());
  EXPECT_FALSE(main->ImageSetaswallpaper->Enabled());
  EXPECT_FALSE(main->PopupMenu.AutoPopup);
  EXPECT_TRUE(Clean(*main));
}


// "Set as wallpaper" on a photo for which the memory cannot be had: a box says so and names the
// photo; the wallpaper, its bitmap and the settings stay as they were, and the window is not
// marked modified. (libjpeg's limit stands for the memory a 32-bit program cannot find.)
TEST_F(MainFormTest, SettingAPhotoAsWallpaperWithoutTheMemoryForItSaysSoAndChangesNothing) {
  PutEntries(registry(), kColours, {"Flower=photo_flower1", "Red=red1"});
  auto main = Make();
  ClickItem(*main, 0);
  ASSERT_EQ(main->FCurrentPic, "photo_flower.jpg");
  const auto wallpaper = [] {
    wchar_t path[MAX_PATH] = {};
    SystemParametersInfoW(SPI_GETDESKWALLPAPER, MAX_PATH, path, 0);
    return std::wstring(path);
  };
  const std::wstring wallpaperBefore = wallpaper();
  const std::string bitmap = CurrentSystemSettings().WindowsDirectory() + "\\Lumivane.bmp";
  const std::string bitmapBefore = ReadWholeFile(bitmap);
  const bool shownBefore = main->FSettings->ShowWallpaper;
  {
    const JpegMemoryLimit limit("1");
    DialogAnswer box("Set as Wallpaper", IDOK);
    Press(main->Toolbar, *main->ToolbarSetAsWp);
    EXPECT_TRUE(box.Answered());
    EXPECT_EQ(box.Text(),
              "There is not enough memory to make the picture \"photo_flower.jpg\" the wallpaper. The wallpaper "
              "stays as it was; closing other programs may free enough.");
  }
  EXPECT_EQ(wallpaper(), wallpaperBefore);
  EXPECT_EQ(ReadWholeFile(bitmap), bitmapBefore);
  EXPECT_EQ(main->FSettings->ShowWallpaper, shownBefore);
  EXPECT_TRUE(Clean(*main));
}

}  // namespace
}  // namespace lumivane
