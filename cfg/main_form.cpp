#include "main_form.h"

#include "placement.h"

#include <commctrl.h>

#include <optional>

#include "about_form.h"
#include "application.h"
#include "draw_fitted.h"
#include "drop_index.h"
#include "execute.h"
#include "full_screen_pic_form.h"
#include "scr_settings_form.h"
#include "text_case.h"
#include "wallpaper_bitmap.h"
#include "web_addresses.h"
#include "wp_settings_form.h"

namespace lumivane {

TMain* Main = nullptr;

namespace {

constexpr int kClientWidth = 627;
constexpr int kClientHeight = 424;
constexpr unsigned kFirstPictureDelay = 15000;  // ms until the first picture after start-up
constexpr unsigned kPictureDelay = 4000;        // ms of a set's credits once a picture was shown
const char* const kAllImageSets = "All Image Sets";

}  // namespace

TMain::TMain(RegistryBackend& registry, SystemSettings& system) : registry_(registry), system_(system) {
  Main = this;
  BuildWindow();
  FSettings = std::make_unique<TGeneralSettings>(registry_, system_);
  FCatalogue = std::make_unique<TImageSetList>(registry_);
  if (FSettings->Virgin) FirstRun();
  FDragIndex = -1;
  SetModified(false);
  try {
    FormCreate();
  } catch (...) {
    Application.HandleCurrentException();
  }
}

TMain::~TMain() {
  Timer.SetEnabled(false);
  Destroy();
  if (Main == this) Main = nullptr;
}

void TMain::FirstRun() {
  const int last = static_cast<int>(FCatalogue->Sets.size()) - 1;
  // Without a picture in the last set there is no wallpaper to make; the rest still runs once.
  const bool picture = last >= 0 && FCatalogue->PictureCount(last) > 0;
  if (picture) FCurrentPic = FCatalogue->PictureFile(last, 0) + ".jpg";
  FSettings->ScreenSaverActive = true;
  FSettings->StretchWallpaper = true;
  FSettings->Save();
  if (picture) ImageSetaswallpaperClick();
}

// --- layout ----------------------------------------------------------------------------------

void TMain::BuildWindow() {
  Color = GetSysColor(COLOR_BTNFACE);
  DialogKeys = true;
  SetControlFont(DialogFont());

  const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  BuildMenus();
  RECT frame{0, 0, Scaled(kClientWidth), Scaled(kClientHeight)};
  AdjustWindowRectEx(&frame, style, TRUE, 0);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  WindowArgs args;
  args.className = "TMain";
  args.caption = "Lumivane Configuration";
  args.style = style;
  const POINT at = CentredOnWorkArea(width, height);
  args.left = at.x;
  args.top = at.y;
  args.width = width;
  args.height = height;
  args.menu = Menu.Handle();
  args.icon = LoadIconA(GetModuleHandleA(nullptr), "MAINICON");
  CreateForm(args);
  Menu.AttachedToWindow();
  // The menu bar can take a second row on a narrow screen: the client area is what counts.
  const int extra = Scaled(kClientHeight) - ClientHeight();
  if (extra != 0) SetWindowPos(Handle(), nullptr, 0, 0, width, height + extra, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Hints.Create(Handle());

  BuildToolbars();

  const HWND form = Handle();
  // The picture list's group: controls are the form's children, placed inside the frame.
  ImageSetGroup.Create({.parent = form, .left = 0, .top = 53, .width = 210, .height = 353, .text = "Image Set"});
  ImageSetList.Create({.parent = form, .left = 5, .top = 53 + 17, .width = 169, .height = 200});
  ImageSetList.OnChange = [this] { ImageSetListChange(); };
  Hints.AddTool(ImageSetList.Handle(), "Select Image Set");
  ImageList.Create({.parent = form, .left = 5, .top = 53 + 43, .width = 200, .height = 277});
  ImageList.OnClick = [this] { ImageListClick(); };
  ImageList.OnClickCheck = [this] { ImageListClickCheck(); };
  ImageList.OnDblClick = [this] { ImageViewfullscreenClick(); };
  ImageList.OnMouseDown = [this](int x, int y) { ImageListMouseDown(x, y); };
  ImageList.OnMouseMove = [this](int x, int y) { ImageListMouseMove(x, y); };
  ImageList.OnMouseLeave = [this] { ImageListMouseLeave(); };
  ImageList.OnDragOver = [this](Window* source, int, int) { return ImageListDragOver(source); };
  ImageList.OnDragDrop = [this](Window* source, int x, int y) { ImageListDragDrop(source, x, y); };

  // The picture's group.
  ImageGroup.Create({.parent = form, .left = 213, .top = 53, .width = 414, .height = 353, .text = "Image"});
  ImagePanel.Create(form, 213 + 6, 53 + 18, 402, 302, RGB(0, 0, 0), true);
  // The bevel is the panel's edge: its client area starts at the image's place.
  WebLink.Transparent = true;
  WebLink.Cursor = IDC_HAND;
  WebLink.Create({.parent = ImagePanel.Handle(), .left = 15 - 1, .top = 255 - 1, .width = 159, .height = 16});
  WebLink.OnClick = [this] { WebLinkClick(); };
  Hints.AddTool(WebLink.Handle(), "Visit the Quillmere Website");
  Image.Create(ImagePanel.Handle(), 0, 0, 400, 300);
  Image.PopupMenu = &PopupMenu;
  Image.OnDblClick = [this] { ImageViewfullscreenClick(); };
  SetWindowPos(WebLink.Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

  TFont credits;
  credits.Name = InstalledFontName({"Small Fonts", "Tahoma", "Liberation Sans"});
  credits.Size = 7;
  creditsFont_ = ScreenFont(credits);
  TFont title;
  title.Name = InstalledFontName({"Arial", "Liberation Sans", "DejaVu Sans"});
  title.Size = 10;
  title.Bold = true;
  titleFont_ = ScreenFont(title);
  // The credits line reaches into the title's area: it lies above the title. Both end above the
  // frame's bottom line (its last two rows), which they would otherwise paint over.
  Credits.Align = TLabel::Alignment::Center;
  Credits.NoPrefix = true;
  Credits.TextColor = RGB(0, 0, 0);
  Credits.Create({.parent = form, .left = 213 + 8, .top = 53 + 337, .width = 400, .height = 14, .font = creditsFont_.Get()});
  Title.Align = TLabel::Alignment::Center;
  Title.NoPrefix = true;
  Title.Create({.parent = form, .left = 213 + 8, .top = 53 + 322, .width = 400, .height = 24, .font = titleFont_.Get()});

  StatusBar.Create({.parent = form, .height = 18});
  SendMessageA(StatusBar.Handle(), SB_SETMINHEIGHT, static_cast<WPARAM>(Scaled(18) - 2 * GetSystemMetrics(SM_CYBORDER)), 0);
  SendMessageA(StatusBar.Handle(), WM_SIZE, 0, 0);
  StatusBar.SetPanels({75, -1});
  ImageSetGroup.SendToBack();
  ImageGroup.SendToBack();

  Timer.SetEnabled(false);
  Timer.SetInterval(kFirstPictureDelay);
  Timer.OnTimer = [this] { TimerTimer(); };

  // F1 opens the help, as the Help menu's first command does.
  OnShortCut = [this](WORD key) {
    if (key != VK_F1 || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_MENU) < 0) return false;
    HelpContentsClick();
    return true;
  };
  OnClose = [this](bool& canClose) { FormClose(canClose); };
  OnDestroy = [this] { FormDestroy(); };
}

void TMain::BuildMenus() {
  TMenu& file = Menu.AddSubmenu("&File");
  FileApplyChanges = &file.AddItem("Apply Changes", [this] { FileApplyChangesClick(); });
  file.AddSeparator();
  FileExit = &file.AddItem("E&xit", [this] { FileExitClick(); });
  TMenu& options = Menu.AddSubmenu("&Options");
  OptionsScreensaverSettings = &options.AddItem("&Screensaver Settings...", [this] { OptionsScreensaverSettingsClick(); });
  OptionsWallpaperSettings = &options.AddItem("&Wallpaper Settings...", [this] { OptionsWallpaperSettingsClick(); });
  options.AddSeparator();
  PreviewScreensaver1 = &options.AddItem("&Preview Screensaver", [this] { PreviewScreensaver1Click(); });
  TMenu& image = Menu.AddSubmenu("&Image");
  ImageSetaswallpaper = &image.AddItem("&Set as wallpaper", [this] { ImageSetaswallpaperClick(); });
  ImageViewfullscreen = &image.AddItem("&View full screen", [this] { ImageViewfullscreenClick(); });
  TMenu& help = Menu.AddSubmenu("&Help");
  HelpContents = &help.AddItem("&Contents", [this] { HelpContentsClick(); });
  HelpIndex = &help.AddItem("&Index", [this] { HelpIndexClick(); });
  help.AddSeparator();
  HelpVisittheLumivanewebsite = &help.AddItem("&Visit the Lumivane Website", [this] { HelpVisittheLumivanewebsiteClick(); });
  help.AddSeparator();
  HelpAbout = &help.AddItem("&About...", [this] { HelpAboutClick(); });
  FileApplyChanges->SetEnabled(false);

  Setaswallpaper2 = &PopupMenu.AddItem("&Set as wallpaper", [this] { ImageSetaswallpaperClick(); });
  Viewfullscreen2 = &PopupMenu.AddItem("&View full screen", [this] { ImageViewfullscreenClick(); });
}

void TMain::BuildToolbars() {
  const HWND form = Handle();
  EnabledBtns.LoadFromResource("TOOLBARBUTTONS", 44);
  ImageList1.LoadFromResource("SMALLBUTTONS", 16);

  Toolbar.Create({.parent = form, .left = 0, .top = 0, .width = 625, .height = 52});
  Toolbar.SetImages(EnabledBtns);
  Toolbar.SetButtonSize(51, 50);
  ToolbarApply = &Toolbar.AddButton(0, "Apply Changes", [this] { FileApplyChangesClick(); });
  Toolbar.AddSeparator();
  ToolbarScr = &Toolbar.AddButton(1, "Screensaver Options", [this] { OptionsScreensaverSettingsClick(); });
  ToolbarPreview = &Toolbar.AddButton(2, "Preview Screensaver", [this] { PreviewScreensaver1Click(); });
  Toolbar.AddSeparator();
  ToolbarDtp = &Toolbar.AddButton(3, "Desktop Wallpaper Options", [this] { OptionsWallpaperSettingsClick(); });
  ToolbarSetAsWp = &Toolbar.AddButton(4, "Set Image As Wallpaper", [this] { ImageSetaswallpaperClick(); });
  Toolbar.AddSeparator();
  ToolbarHelp = &Toolbar.AddButton(5, "Help", [this] { HelpContentsClick(); });

  ToolBar2.Create({.parent = form, .left = 177, .top = 53 + 16, .width = 28, .height = 24});
  ToolBar2.SetImages(ImageList1);
  ToolBar2.SetButtonSize(28, 24);
  InfoBtn = &ToolBar2.AddButton(2, "Image Set Credits", [this] { InfoBtnClick(); });

  ToolBar1.Create({.parent = form, .left = 6, .top = 53 + 325, .width = 56, .height = 22});
  ToolBar1.SetImages(ImageList1);
  ToolBar1.SetButtonSize(28, 22);
  Up = &ToolBar1.AddButton(0, "Move Image Up", [this] { UpClick(); });
  Down = &ToolBar1.AddButton(1, "Move Image Down", [this] { DownClick(); });
}

// --- start-up, the modified mark, applying and closing ---------------------------------------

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
  FSettings->Save();
  FCatalogue->Save();
  SetModified(false);
}

void TMain::FormClose(bool&) {
  if (!FModified) return;
  const int answer = MessageBoxA(Handle(), "Save Changes?", "Confirm", MB_OKCANCEL | MB_ICONQUESTION);
  // A save that fails raises its error here, and the window stays open.
  if (answer == IDOK) ApplyChanges();
}

void TMain::FormDestroy() { FCatalogue.reset(); }

void TMain::FileApplyChangesClick() { ApplyChanges(); }

void TMain::FileExitClick() { RequestClose(); }

// --- the set browser and the preview ----------------------------------------------------------

void TMain::FillSetBox() {
  for (int i = 0; i < static_cast<int>(FCatalogue->Sets.size()); ++i) ImageSetList.AddItem(FCatalogue->SetName(i));
}

void TMain::ImageSetListChange() {
  FSettings->Values.CurrentImageSet = ImageSetList.Item(ImageSetList.ItemIndex());
  ShowImageSet(ImageSetList.ItemIndex());
  SetModified(true);
}

void TMain::ShowImageSet(int setIndex) {
  ImageList.ClearItems();
  for (int i = 0; i < FCatalogue->PictureCount(setIndex); ++i) {
    ImageList.AddItem(FCatalogue->PictureTitle(setIndex, i), FCatalogue->PictureEnabled(setIndex, i));
  }
  if (ImageSetList.Item(ImageSetList.ItemIndex()) == kAllImageSets) {
    InfoBtn->SetEnabled(false);
    ImageList.SetItemIndex(0);
    ShowSelectedImage();
  } else {
    InfoBtn->SetEnabled(true);
    InfoBtnClick();
    Timer.SetEnabled(true);
  }
}

void TMain::SetPictureCommands(bool enabled) {
  ToolbarSetAsWp->SetEnabled(enabled);
  ImageSetaswallpaper->SetEnabled(enabled);
  PopupMenu.AutoPopup = enabled;
}

void TMain::InfoBtnClick() {
  const int s = ImageSetList.ItemIndex();
  if (s < 0) return;
  const std::string credits = FCatalogue->SetCreditsPicture(s);
  if (credits.empty()) return;
  WebLink.SetVisible(true);
  InfoBtn->SetEnabled(false);
  SetPictureCommands(false);
  FCurrentPic.clear();
  DrawStretched(Image, FSettings->Values.Root + credits + ".jpg");  // a failure keeps the view as it was
  Title.SetCaption("");
  Credits.SetCaption("");
}

void TMain::ShowNoPicture() {
  const int s = ImageSetList.ItemIndex();
  if (s >= 0 && !FCatalogue->SetCreditsPicture(s).empty()) {
    WebLink.SetVisible(false);
    InfoBtn->SetEnabled(true);
  }
  SetPictureCommands(false);
  FCurrentPic.clear();
  Image.SetPicture(nullptr);
  Title.SetCaption("");
  Credits.SetCaption("");
  Timer.SetInterval(kPictureDelay);
}

void TMain::ShowSelectedImage() {
  const int s = ImageSetList.ItemIndex();
  const int i = ImageList.ItemIndex();
  if (s < 0 || i < 0) {
    ShowNoPicture();  // an empty set has no picture to select
    return;
  }
  if (!FCatalogue->SetCreditsPicture(s).empty()) {
    WebLink.SetVisible(false);
    InfoBtn->SetEnabled(true);
  }
  SetPictureCommands(true);
  FCurrentPic = FCatalogue->PictureFile(s, i) + ".jpg";
  DrawFitted(Image, FSettings->Values.Root + FCurrentPic);  // a failure leaves the view black
  Title.SetCaption(FCatalogue->PictureTitle(s, i));
  Credits.SetCaption(FCatalogue->PictureCredits(s, i));
  Timer.SetInterval(kPictureDelay);
  ImageList.SetFocus();  // fails quietly while the window is not yet shown
}

void TMain::ImageListClick() {
  if (Timer.Enabled()) Timer.SetEnabled(false);
  ShowSelectedImage();
}

void TMain::TimerTimer() {
  ImageList.SetItemIndex(0);
  ShowSelectedImage();
  Timer.SetEnabled(false);
}

// --- editing the picture list -------------------------------------------------------------------

void TMain::StoreChecks() {
  const int s = ImageSetList.ItemIndex();
  for (int i = 0; i < FCatalogue->PictureCount(s); ++i) FCatalogue->SetPictureEnabled(s, i, ImageList.Checked(i));
}

void TMain::ImageListClickCheck() {
  SetModified(true);
  StoreChecks();
}

void TMain::MoveImage(int from, int to) {
  const bool checked = ImageList.Checked(from);
  ImageList.MoveItem(from, to);
  ImageList.SetChecked(to, checked);
  ImageList.SetItemIndex(to);
  FCatalogue->MovePicture(ImageSetList.ItemIndex(), from, to);
  SetModified(true);
}

void TMain::UpClick() {
  const int i = ImageList.ItemIndex();
  if (i > 0) MoveImage(i, i - 1);
}

void TMain::DownClick() {
  const int i = ImageList.ItemIndex();
  const int n = ImageList.Count();
  if (i < n - 1 && i > -1) MoveImage(i, i + 1);
}

void TMain::ImageListMouseDown(int x, int y) { FDragIndex = ImageList.ItemAtPos(x, y, true); }

bool TMain::ImageListDragOver(Window* source) {
  return source != nullptr && std::string(source->TypeName()) == "TCheckListBox";
}

void TMain::ImageListDragDrop(Window* source, int x, int y) {
  if (!ImageListDragOver(source) || std::string(ImageList.TypeName()) != "TCheckListBox") return;
  const std::optional<int> to = DropTarget(FDragIndex, ImageList.ItemAtPos(x, y, false));
  if (to) MoveImage(FDragIndex, *to);
}

void TMain::ImageListMouseMove(int x, int y) {
  const int t = ImageList.ItemAtPos(x, y, true);
  StatusBar.SetPanelText(1, t >= 0 ? ImageList.Item(t) : "");
}

void TMain::ImageListMouseLeave() { StatusBar.SetPanelText(1, ""); }

// --- commands -------------------------------------------------------------------------------------

void TMain::ImageSetaswallpaperClick() {
  if (FCurrentPic.empty()) return;  // no picture on show
  if (!WriteWallpaperBitmap(system_, FSettings->Values.Root + FCurrentPic).empty()) FSettings->ShowWallpaper = true;
}

void TMain::ReloadSettings() {
  // Pending changes (a dialog's OK, a set chosen) live only in the settings object until they are
  // applied: reloading then would lose them, and the set box would show another set than the one
  // an Apply stores.
  if (!FModified) FSettings->Load();
}

void TMain::OptionsScreensaverSettingsClick() {
  ReloadSettings();
  if (ScrSettingsDlg != nullptr) ScrSettingsDlg->ShowModal();
}

void TMain::OptionsWallpaperSettingsClick() {
  ReloadSettings();
  if (WpSettingsDlg != nullptr) WpSettingsDlg->ShowModal();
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
  if (FullScreenPic != nullptr) FullScreenPic->ShowPicture(FSettings->Values.Root + FCurrentPic);
}

void TMain::HelpContentsClick() { ShowHelpContents(Handle()); }

void TMain::HelpIndexClick() { HelpContentsClick(); }

void TMain::HelpVisittheLumivanewebsiteClick() { ShowWebPage(kMakerWebAddress); }

void TMain::HelpAboutClick() {
  if (AboutBox != nullptr) AboutBox->ShowModal();
}

void TMain::WebLinkClick() { ShowWebPage(kPublisherWebAddress); }

}  // namespace lumivane
