// The main window's commands: the settings dialogs, the saver's preview, the wallpaper, the viewer,
// help and the web pages.
#include "cfg/main_form.h"

#include "cfg/about_form.h"
#include "cfg/execute.h"
#include "cfg/full_screen_pic_form.h"
#include "cfg/scr_settings_form.h"
#include "cfg/web_addresses.h"
#include "cfg/window_text_win32.h"
#include "cfg/wp_settings_form.h"
#include "picture/temporary_file.h"
#include "picture/wallpaper_bitmap.h"

namespace lumivane {

void TMain::ImageSetaswallpaperClick() {
  if (FCurrentPic.empty()) return;  // no picture on show
  BitmapSave outcome = BitmapSave::Saved;
  if (!WriteWallpaperBitmap(system_, FSettings->Values.Root + FCurrentPic, &outcome).empty()) {
    FSettings->ShowWallpaper = true;
  } else if (outcome == BitmapSave::OutOfMemory) {
    // Other failures stay silent, as they always were; this one the user can do something about.
    const std::string text = "There is not enough memory to make the picture \"" + SplitPath(FCurrentPic).name +
                             "\" the wallpaper. The wallpaper stays as it was; closing other programs may free enough.";
    MessageBoxUtf8(Handle(), text, "Set as Wallpaper", MB_OK | MB_ICONWARNING);
  }
}

void TMain::ReloadSettings() {
  // Pending changes (a dialog's OK, a set chosen) live only in the settings object until they are
  // applied: reloading then would lose them, and the set box would show another set than the one
  // an Apply stores.
  if (!FModified) FSettings->Load();
}

void TMain::OptionsScreensaverSettingsClick() {
  ReloadSettings();
  if (ScrSettings) ScrSettings->ShowModal();
}

void TMain::OptionsWallpaperSettingsClick() {
  ReloadSettings();
  if (WpSettings) WpSettings->ShowModal();
}

void TMain::PreviewScreensaver1Click() {
  if (FModified) ApplyChanges();
  try {
    // The program's path is quoted, so that a Windows directory with blanks cannot name another
    // program.
    RunCommandLine("\"" + system_.WindowsDirectory() + "\\Lumivane.scr\" /s");
  } catch (...) {
  }
}

void TMain::ImageViewfullscreenClick() {
  if (Viewer) Viewer->ShowPicture(FSettings->Values.Root + FCurrentPic);
}

void TMain::HelpContentsClick() { ShowHelpContents(Handle()); }

void TMain::HelpIndexClick() { HelpContentsClick(); }

void TMain::HelpVisittheLumivanewebsiteClick() { ShowWebPage(kMakerWebAddress); }

void TMain::HelpAboutClick() {
  if (About) About->ShowModal();
}

void TMain::WebLinkClick() { ShowWebPage(kPublisherWebAddress); }

}  // namespace lumivane
