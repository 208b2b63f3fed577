#include "cfg/general_settings.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/registry_contract.h"
#include "core/store_fixture.h"
#include "core/test_files.h"
#include "picture/folders.h"
#include "picture/temporary_file.h"
#include "picture/wallpaper_bitmap.h"
#include "store/fake_system_settings.h"
#include "store/memory_registry.h"
#include "store/store_layout.h"

namespace lumivane {
namespace {

class GeneralSettingsTest : public ::testing::Test {
 protected:
  std::optional<RegValue> General(const std::string& name) {
    return registry_.Get(store::kGeneralKey, name);
  }
  MemoryRegistry registry_;
  FakeSystemSettings system_;
};

TEST_F(GeneralSettingsTest, LoadsTheStoreAndTheSystem) {
  PutText(registry_, store::kGeneralKey, "Root", "C:\\Sets\\");
  PutText(registry_, store::kGeneralKey, "CurrentImageSet", "Coasts");
  PutNumber(registry_, store::kGeneralKey, "PanSpeed", 40);
  PutNumber(registry_, store::kGeneralKey, "ImageSpeed", 61);
  PutNumber(registry_, store::kGeneralKey, "WallpaperDelay", 11);
  PutNumber(registry_, store::kGeneralKey, "StretchScr", 7);
  PutNumber(registry_, store::kGeneralKey, "Virgin", 1);
  system_.screenSaveActive = true;
  system_.screenSaveTimeout = 300;
  system_.windowsDirectory = "C:\\WINDOWS";

  TGeneralSettings s(registry_, system_);
  EXPECT_EQ(s.Values.Root, "C:\\Sets\\");
  EXPECT_EQ(s.WindowsDir, "C:\\WINDOWS\\");
  EXPECT_EQ(s.Values.CurrentImageSet, "Coasts");
  EXPECT_EQ(s.ScreenSaverTimeout, 300);
  EXPECT_EQ(s.Values.Slideshow.PanSpeed, 40);
  EXPECT_EQ(s.Values.Slideshow.ImageSpeed, 61);
  EXPECT_EQ(s.WallpaperDelay, 11);
  EXPECT_TRUE(s.ScreenSaverActive);
  EXPECT_TRUE(s.Values.Slideshow.StretchScr);
  EXPECT_FALSE(s.Values.Slideshow.ShowCaptions);
  EXPECT_TRUE(s.Values.Slideshow.AllMonitors);
  EXPECT_TRUE(s.Virgin);
  // Missing values were stored with their defaults: a store of an earlier version gets the
  // slideshow on every monitor.
  EXPECT_EQ(General("ShowCaptions")->data, DWordValue(0).data);
  EXPECT_EQ(General("AllMonitors")->data, DWordValue(1).data);
  EXPECT_EQ(registry_.Get(store::kDesktopKey, "WallpaperStyle")->data, std::string(1, '\0'));
}

// Save names the bitmap in use: the Windows directory's, or the user's own once it exists (the
// Windows directory could not take it).
TEST_F(GeneralSettingsTest, SaveNamesTheWallpaperBitmapInUse) {
  ScratchFolder folder;
  system_.localAppDataDirectory = folder.File("local");
  TGeneralSettings s(registry_, system_);
  s.ShowWallpaper = true;
  s.Save();
  EXPECT_EQ(system_.deskWallpaper, "C:\\windows\\Lumivane.bmp");
  const std::string user = UserWallpaperBitmapPath(system_.localAppDataDirectory);
  ASSERT_TRUE(MakeFolders(SplitPath(user).folder));
  std::ofstream(user) << "a bitmap";
  s.Save();
  EXPECT_EQ(system_.deskWallpaper, user);
  s.ShowWallpaper = false;
  s.Save();
  EXPECT_EQ(system_.deskWallpaper, "(None)");
}

TEST_F(GeneralSettingsTest, WallpaperShownUnlessItsNameBeginsWithAParenthesis) {
  struct Case {
    std::optional<std::string> wallpaper;
    bool shown;
  } const cases[] = {{std::nullopt, false}, {"(None)", false}, {"(anything", false},
                     {"", true},            {"C:\\x.bmp", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wallpaper.value_or("missing"));
    FakeSystemSettings system;
    if (c.wallpaper) system.SetProfile("win.ini", "Desktop", "Wallpaper", *c.wallpaper);
    EXPECT_EQ(TGeneralSettings(registry_, system).ShowWallpaper, c.shown);
  }
}

TEST_F(GeneralSettingsTest, StretchedWallpaperIsANonZeroDecimalStyle) {
  struct Case {
    std::optional<RegValue> style;
    bool stretched;
  } const cases[] = {
      {std::nullopt, false},    {SzValue(""), false},     {SzValue("0"), false},
      {SzValue("2"), true},     {SzValue("1"), true},     {SzValue("6"), true},
      {SzValue("-3"), true},    {SzValue("abc"), false},  {SzValue(" 2"), false},
      {SzValue("2x"), false},   {SzValue("99999999999"), false},
      {DWordValue(2), false},  // not text: read as the empty default
  };
  for (const Case& c : cases) {
    MemoryRegistry registry;
    if (c.style) registry.Set(store::kDesktopKey, "WallpaperStyle", *c.style);
    EXPECT_EQ(TGeneralSettings(registry, system_).StretchWallpaper, c.stretched)
        << (c.style ? c.style->data : "missing");
  }
}

TEST_F(GeneralSettingsTest, SaveWritesTheStoreAndAppliesTheSystemSettings) {
  PutNumber(registry_, store::kGeneralKey, "Virgin", 1);
  PutText(registry_, store::kDesktopKey, "WallpaperStyle", "6");
  const std::string saver = system_.windowsDirectory + "\\Lumivane.scr";
  system_.shortPaths[saver] = "C:\\windows\\LUMIVA~1.SCR";
  TGeneralSettings s(registry_, system_);
  s.Values.Root = "D:\\Pics\\";
  s.Values.CurrentImageSet = "Dunes";
  s.Values.Slideshow.PanSpeed = 12;
  s.Values.Slideshow.ImageSpeed = 119;
  s.WallpaperDelay = -1;
  s.Values.Slideshow.StretchScr = true;
  s.Values.Slideshow.ShowCaptions = true;
  s.ShowWallpaper = true;
  s.ScreenSaverActive = true;
  s.ScreenSaverTimeout = 120;
  s.Save();

  EXPECT_TRUE(s.Virgin);  // the member stays as it was
  EXPECT_EQ(General("Virgin")->data, DWordValue(0).data);
  EXPECT_EQ(General("Root")->data, std::string("D:\\Pics\\") + '\0');
  EXPECT_EQ(General("CurrentImageSet")->data, std::string("Dunes") + '\0');
  EXPECT_EQ(General("PanSpeed")->data, DWordValue(12).data);
  EXPECT_EQ(General("ImageSpeed")->data, DWordValue(119).data);
  EXPECT_EQ(General("WallpaperDelay")->data, DWordValue(0xFFFFFFFFu).data);
  EXPECT_EQ(General("StretchScr")->data, DWordValue(1).data);
  EXPECT_EQ(General("ShowCaptions")->data, DWordValue(1).data);
  EXPECT_FALSE(General("LastWallpaperChange"));
  EXPECT_EQ(registry_.Get(store::kDesktopKey, "WallpaperStyle")->data, std::string("2") + '\0');
  EXPECT_EQ(system_.deskWallpaper, "C:\\windows\\Lumivane.bmp");
  EXPECT_EQ(system_.Profile("system.ini", "boot", "SCRNSAVE.EXE"), "C:\\windows\\LUMIVA~1.SCR");
  EXPECT_TRUE(system_.screenSaveActive);
  EXPECT_EQ(system_.screenSaveTimeout, 120);

  s.ShowWallpaper = false;
  s.StretchWallpaper = false;
  s.ScreenSaverActive = false;
  system_.shortPaths.clear();  // the screen saver's file has gone: it is still named, by its long path
  s.Save();
  EXPECT_EQ(system_.deskWallpaper, "(None)");
  EXPECT_EQ(system_.deskWallpaperCalls, 2);
  EXPECT_EQ(registry_.Get(store::kDesktopKey, "WallpaperStyle")->data, std::string("0") + '\0');
  EXPECT_EQ(system_.Profile("system.ini", "boot", "SCRNSAVE.EXE"), saver);
  EXPECT_FALSE(system_.screenSaveActive);
}

TEST_F(GeneralSettingsTest, LoadDiscardsChangesNotSaved) {
  PutText(registry_, store::kGeneralKey, "CurrentImageSet", "Coasts");
  TGeneralSettings s(registry_, system_);
  s.Values.CurrentImageSet = "Dunes";
  s.Values.Slideshow.ImageSpeed = 5;
  s.Load();
  EXPECT_EQ(s.Values.CurrentImageSet, "Coasts");
  EXPECT_EQ(s.Values.Slideshow.ImageSpeed, 0);
}

}  // namespace
}  // namespace lumivane

namespace lumivane {
namespace {

// Save names Lumivane.scr as the system's screen saver where Windows NT reads it, by its full
// path, and tells which administrator's policy keeps that from taking effect; the policy key is
// only read.
TEST(GeneralSettingsPolicy, SaveNamesTheSaverAndTellsThePolicyThatOverridesIt) {
  struct Case {
    const char* what;
    std::optional<RegValue> saver;   // the policy's "SCRNSAVE.EXE"
    std::optional<RegValue> active;  // the policy's "ScreenSaveActive"
    bool wantActive;
    ScreenSaverPolicy expected;
  };
  const RegValue ours = SzValue("C:\\windows\\Lumivane.scr");
  const Case cases[] = {
      {"no policy", std::nullopt, std::nullopt, true, ScreenSaverPolicy::None},
      {"another saver", SzValue("C:\\Corp\\corporate.scr"), std::nullopt, true, ScreenSaverPolicy::OtherSaver},
      {"a saver of the system folder", SzValue("scrnsave.scr"), std::nullopt, false, ScreenSaverPolicy::OtherSaver},
      {"ours in other case", SzValue("c:\\WINDOWS\\lumivane.SCR"), std::nullopt, true, ScreenSaverPolicy::None},
      {"ours by its short path", SzValue("C:\\windows\\LUMIVA~1.SCR"), std::nullopt, true, ScreenSaverPolicy::None},
      {"ours by the system's folder variable", RegValue{RegKind::ExpandSz, std::string("%SystemRoot%\\Lumivane.scr") + '\0'},
       std::nullopt, true, ScreenSaverPolicy::None},
      {"an empty policy", SzValue(""), std::nullopt, true, ScreenSaverPolicy::None},
      {"a policy that is no text", DWordValue(1), std::nullopt, true, ScreenSaverPolicy::None},
      {"savers turned off", std::nullopt, SzValue("0"), true, ScreenSaverPolicy::TurnedOff},
      {"savers turned off and another named", SzValue("scrnsave.scr"), SzValue("0"), true, ScreenSaverPolicy::TurnedOff},
      {"savers turned off, none wanted", SzValue("scrnsave.scr"), SzValue("0"), false, ScreenSaverPolicy::None},
      {"savers forced on with ours", ours, SzValue("1"), true, ScreenSaverPolicy::None},
      {"savers forced on with another", SzValue("C:\\Corp\\corporate.scr"), SzValue("1"), true, ScreenSaverPolicy::OtherSaver},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryRegistry registry;
    FakeSystemSettings system;
    system.shortPaths["C:\\windows\\Lumivane.scr"] = "C:\\windows\\LUMIVA~1.SCR";
    if (c.saver) registry.Set(store::kDesktopPolicyKey, "SCRNSAVE.EXE", *c.saver);
    if (c.active) registry.Set(store::kDesktopPolicyKey, "ScreenSaveActive", *c.active);
    TGeneralSettings s(registry, system);
    s.ScreenSaverActive = c.wantActive;
    EXPECT_EQ(s.Save(), c.expected);
    EXPECT_EQ(ScreenSaverPolicyText(c.expected).empty(), c.expected == ScreenSaverPolicy::None);
    // The user's own values are written whatever the policy; the policy is left as it was.
    const auto named = registry.Get(store::kDesktopKey, "SCRNSAVE.EXE");
    ASSERT_TRUE(named);
    EXPECT_EQ(named->kind, RegKind::Sz);
    EXPECT_EQ(named->data, ours.data);
    EXPECT_EQ(system.Profile("system.ini", "boot", "SCRNSAVE.EXE"), "C:\\windows\\LUMIVA~1.SCR");
    EXPECT_EQ(system.screenSaveActive, c.wantActive);
    EXPECT_EQ(registry.KeyExists(store::kDesktopPolicyKey), c.saver || c.active);
    if (c.saver) EXPECT_EQ(registry.Get(store::kDesktopPolicyKey, "SCRNSAVE.EXE")->data, c.saver->data);
    if (!c.active) EXPECT_FALSE(registry.Get(store::kDesktopPolicyKey, "ScreenSaveActive"));
  }
}

}  // namespace
}  // namespace lumivane
