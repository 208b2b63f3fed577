#include "cfg/main_form.h"

#include "base/text_case.h"
#include "cfg/about_form.h"
#include "cfg/full_screen_pic_form.h"
#include "cfg/screen_saver_policy.h"
#include "cfg/scr_settings_form.h"
#include "cfg/window_text_win32.h"
#include "cfg/wp_settings_form.h"
#include "import/picture_root.h"
#include "ui/application.h"

namespace lumivane {

TMain* Main = nullptr;

TMain::TMain(RegistryBackend& registry, SystemSettings& system) : registry_(registry), system_(system) {
  Main = this;
  BuildWindow();
  FSettings = std::make_unique<TGeneralSettings>(registry_, system_);
  FCatalogue = std::make_unique<TImageSetList>(registry_);
  // What an import left behind (a crash, a kill, a log-off before Apply) goes now: the catalogue
  // just loaded is the stored one. Then the links it names are made right where they went wrong.
  RemoveUnnamedLinks();
  RepairLinks();
  if (FSettings->Virgin) FirstRun();
  FDragIndex = -1;
  SetModified(false);
  try {
    FormCreate();
  } catch (...) {
    Application.HandleCurrentException();
  }
  MakeDialogs();
}

TMain::~TMain() {
  Timer.SetEnabled(false);
  // The dialogs are owned windows: they go before their owner takes them with it.
  Viewer.reset();
  WpSettings.reset();
  ScrSettings.reset();
  About.reset();
  Destroy();
  if (Main == this) Main = nullptr;
}

void TMain::MakeDialogs() {
  const SettingsDialogTells tells{[this] { SetModified(true); }, [this] { ApplyChanges(); }};
  About = std::make_unique<TAboutBox>(Handle());
  ScrSettings = std::make_unique<TScrSettingsDlg>(Handle(), *FSettings, tells);
  WpSettings = std::make_unique<TWpSettingsDlg>(Handle(), *FSettings, tells);
  Viewer = std::make_unique<TFullScreenPic>(Handle());
}

void TMain::FirstRun() {
  const int last = static_cast<int>(FCatalogue->Sets.size()) - 1;
  // Without a picture in the last set there is no wallpaper to make; the rest still runs once.
  const bool picture = last >= 0 && FCatalogue->PictureCount(last) > 0;
  if (picture) FCurrentPic = FCatalogue->PictureFile(last, 0) + ".jpg";
  FSettings->ScreenSaverActive = true;
  FSettings->StretchWallpaper = true;
  SaveSettings();
  if (picture) ImageSetaswallpaperClick();
}

void TMain::SaveSettings() {
  const ScreenSaverPolicy policy = FSettings->Save();
  if (policy == ScreenSaverPolicy::None || policyTold_) return;
  policyTold_ = true;
  MessageBoxUtf8(Handle(), ScreenSaverPolicyText(policy), Application.Title, MB_OK | MB_ICONINFORMATION);
}

void TMain::FormCreate() {
  if (FCatalogue->Sets.empty()) {
    InfoBtn->SetEnabled(false);
    SetPictureCommands(false);
    return;
  }
  FillSetBox();
  int selected = -1;
  for (int i = 0; i < ImageSetList.Count() && selected < 0; ++i) {
    if (SameTextIgnoringCase(ImageSetList.Item(i), FSettings->Values.CurrentImageSet)) selected = i;
  }
  if (selected < 0) {
    // A stored name that names no set: the first set is shown, and the next Apply stores it.
    selected = 0;
    FSettings->Values.CurrentImageSet = ImageSetList.Item(0);
    SetModified(true);
  }
  ImageSetList.SetItemIndex(selected);
  ShowImageSet(ImageSetList.ItemIndex());
}

void TMain::SetModified(bool value) {
  FModified = value;
  FileApplyChanges->SetEnabled(value);
  ToolbarApply->SetEnabled(value);
  StatusBar.SetPanelText(0, value ? "Modified" : "");
}

void TMain::ApplyChanges() {
  SaveSettings();
  FCatalogue->Save();
  // The links that the stored catalogue no longer names go now (those of deleted sets, and of
  // photos that a Refresh dropped); the photos stay.
  const bool linksLeft = !RemoveUnnamedLinks();
  SetModified(false);
  // A link that the system would remove only by changing the photo it is (read-only) stays.
  if (linksLeft) {
    StatusBar.SetPanelText(1, "Some links in " + FSettings->Values.Root + " could not be removed and are left there");
  }
}

void TMain::FormClose(bool&) {
  if (!FModified) return;
  const int answer = MessageBoxW(Handle(), L"Save Changes?", L"Confirm", MB_OKCANCEL | MB_ICONQUESTION);
  // A save that fails raises its error here, and the window stays open.
  if (answer == IDOK) {
    ApplyChanges();
  } else {
    DropUnsavedLinks();
  }
}

void TMain::FormDestroy() { FCatalogue.reset(); }

void TMain::FileApplyChangesClick() { ApplyChanges(); }

void TMain::FileExitClick() { RequestClose(); }

}  // namespace lumivane
