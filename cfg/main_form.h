// TMain: the main window of the configuration program, "Lumivane Configuration". It owns the
// general settings and the catalogue for the whole run; the user picks the current image set,
// ticks and orders its pictures, previews them, and reaches every other command from its menu and
// tool bar. The window is Clean or Modified; ApplyChanges saves the settings (which applies the
// system settings), then the catalogue.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "cfg/general_settings.h"
#include "cfg/image_set_list.h"
#include "import/image_set_import.h"
#include "import/link_repair.h"
#include "store/registry_backend.h"
#include "store/system_settings.h"
#include "ui/controls/button.h"
#include "ui/controls/check_list_box.h"
#include "ui/controls/combo_box.h"
#include "ui/controls/group_box.h"
#include "ui/controls/image.h"
#include "ui/controls/label.h"
#include "ui/controls/panel.h"
#include "ui/controls/status_bar.h"
#include "ui/controls/tool_bar.h"
#include "ui/controls/tool_tip.h"
#include "ui/form.h"
#include "ui/image_list.h"
#include "ui/menu.h"
#include "ui/timer.h"

namespace lumivane {

class TAboutBox;
class TFullScreenPic;
class TScrSettingsDlg;
class TWpSettingsDlg;

class TMain : public TForm {
 public:
  // Builds the window (not yet shown), loads the settings and the catalogue, runs the first-run
  // steps when the store asks for them, then FormCreate; last makes the window's dialogs.
  TMain(RegistryBackend& registry, SystemSettings& system);
  ~TMain() override;

  void FormCreate();
  void SetModified(bool value);
  void ApplyChanges();
  void FormClose(bool& canClose);
  void FormDestroy();

  void FillSetBox();
  void ShowImageSet(int setIndex);
  void ShowSelectedImage();
  void InfoBtnClick();
  void ImageSetListChange();
  void ImageListClick();
  void TimerTimer();

  void StoreChecks();
  void MoveImage(int from, int to);
  void ImageListClickCheck();
  void UpClick();
  void DownClick();
  void ImageListMouseDown(int x, int y);
  bool ImageListDragOver(Window* source);
  void ImageListDragDrop(Window* source, int x, int y);
  void ImageListMouseMove(int x, int y);
  void ImageListMouseLeave();

  void FileNewImageSetClick();
  void FileDeleteImageSetClick();
  void FileRefreshImageSetClick();
  void FileApplyChangesClick();
  void FileExitClick();
  void OptionsScreensaverSettingsClick();
  void OptionsWallpaperSettingsClick();
  void PreviewScreensaver1Click();
  void ImageSetaswallpaperClick();
  void ImageViewfullscreenClick();
  void HelpContentsClick();
  void HelpIndexClick();
  void HelpVisittheLumivanewebsiteClick();
  void HelpAboutClick();
  void WebLinkClick();

  // How a folder is read: ImportFolder; a test may put a reading of its own here.
  std::function<ImportResult(const ImportRequest&, const std::string& root, const std::atomic<bool>& cancel,
                             const std::function<void(const ImportProgress&)>& progress)>
      ReadPhotos = ImportFolder;

  std::unique_ptr<TGeneralSettings> FSettings;
  std::unique_ptr<TImageSetList> FCatalogue;
  std::string FCurrentPic;
  int FDragIndex = -1;
  bool FModified = false;

  TImageList EnabledBtns;
  TImageList ImageList1;
  TToolBar Toolbar;
  TToolButton* ToolbarApply = nullptr;
  TToolButton* ToolbarScr = nullptr;
  TToolButton* ToolbarPreview = nullptr;
  TToolButton* ToolbarDtp = nullptr;
  TToolButton* ToolbarSetAsWp = nullptr;
  TToolButton* ToolbarHelp = nullptr;
  TGroupBox ImageSetGroup;
  TComboBox ImageSetList;
  TToolBar ToolBar2;
  TToolButton* InfoBtn = nullptr;
  TCheckListBox ImageList;
  TToolBar ToolBar1;
  TToolButton* Up = nullptr;
  TToolButton* Down = nullptr;
  TGroupBox ImageGroup;
  TPanel ImagePanel;
  TImage Image;
  TLabel WebLink;
  TLabel Title;
  TLabel Credits;
  TStatusBar StatusBar;
  TToolTip Hints;
  TMenu Menu{TMenu::Bar};
  TMenuItem* FileNewImageSet = nullptr;
  TMenuItem* FileDeleteImageSet = nullptr;
  TMenuItem* FileRefreshImageSet = nullptr;
  TMenuItem* FileApplyChanges = nullptr;
  TMenuItem* FileExit = nullptr;
  TMenuItem* OptionsScreensaverSettings = nullptr;
  TMenuItem* OptionsWallpaperSettings = nullptr;
  TMenuItem* PreviewScreensaver1 = nullptr;
  TMenuItem* ImageSetaswallpaper = nullptr;
  TMenuItem* ImageViewfullscreen = nullptr;
  TMenuItem* HelpContents = nullptr;
  TMenuItem* HelpIndex = nullptr;
  TMenuItem* HelpVisittheLumivanewebsite = nullptr;
  TMenuItem* HelpAbout = nullptr;
  TMenu PopupMenu{TMenu::Popup};
  TMenuItem* Setaswallpaper2 = nullptr;
  TMenuItem* Viewfullscreen2 = nullptr;
  TTimer Timer;

  // The window's own dialogs, made with it and gone before it.
  std::unique_ptr<TScrSettingsDlg> ScrSettings;
  std::unique_ptr<TWpSettingsDlg> WpSettings;
  std::unique_ptr<TFullScreenPic> Viewer;
  std::unique_ptr<TAboutBox> About;

 private:
  void BuildWindow();
  void BuildMenus();
  void BuildToolbars();
  // The set's pictures and credits are gone from the view: nothing to show (an empty set).
  void ShowNoPicture();
  void SetPictureCommands(bool enabled);
  void FirstRun();
  // Saves the settings; says once a run when an administrator's policy keeps the screen saver
  // settings from taking effect.
  void SaveSettings();
  void MakeDialogs();
  // Fills the settings object afresh before a settings dialog, unless changes are pending.
  void ReloadSettings();
  // Delete and Refresh only for a set made from a folder.
  void SetImageSetCommands();
  // The user's picture root, made when missing and named by Root from now on, its links made
  // right again.
  std::string PictureRootForImport();
  // Makes every link of the user's picture root that leads nowhere or to another folder again
  // (the installed sets' folders beside the program, each imported set's folder and file links),
  // when Root names that root; the status bar tells of links that could not be made.
  LinkRepair RepairLinks();
  // Reads a folder on a worker thread while the progress window shows; the result is cancelled
  // when the user cancelled. The questions of the reading are message boxes titled caption.
  // thenOnWorker, when given, gets a reading that was not cancelled on the worker still, while the
  // window goes on answering.
  ImportResult ReadFolder(const ImportRequest& request, const std::string& root, const std::string& caption,
                          const std::function<void(const ImportResult&)>& thenOnWorker = nullptr);
  // The set at that index chosen and its first picture on show.
  void ChooseSetShown(int setIndex);
  // The links made for sets that were never stored go when the changes are dropped.
  void DropUnsavedLinks();
  // Removes what imports made below the user's picture root that the catalogue, as stored, does
  // not name. False when something could not be removed.
  bool RemoveUnnamedLinks();
  // The names of the files that the last reading passed over, and why.
  void StatusBarDblClick(int panel);
  std::string passedOverDetails_;

  RegistryBackend& registry_;
  SystemSettings& system_;
  FontHandle titleFont_;
  FontHandle creditsFont_;
  bool policyTold_ = false;
};

// The program's main window, as long as it exists.
extern TMain* Main;

}  // namespace lumivane
