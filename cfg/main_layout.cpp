// The main window's layout: its frame, menus, tool bars and controls, and the events they raise.
#include "cfg/main_form.h"

#include <commctrl.h>

#include "cfg/execute.h"
#include "ui/placement.h"

namespace lumivane {

namespace {

constexpr int kClientWidth = 627;
constexpr int kClientHeight = 424;
constexpr unsigned kFirstPictureDelay = 15000;  // ms until the first picture after start-up

}  // namespace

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
  args.icon = LoadIconW(GetModuleHandleW(nullptr), L"MAINICON");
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
  credits.Name = EveryScriptFontName();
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
  SendMessageW(StatusBar.Handle(), SB_SETMINHEIGHT, static_cast<WPARAM>(Scaled(18) - 2 * GetSystemMetrics(SM_CYBORDER)), 0);
  SendMessageW(StatusBar.Handle(), WM_SIZE, 0, 0);
  StatusBar.SetPanels({75, -1});
  StatusBar.OnDblClick = [this](int panel) { StatusBarDblClick(panel); };
  ImageSetGroup.SendToBack();
  ImageGroup.SendToBack();

  Timer.SetEnabled(false);
  Timer.SetInterval(kFirstPictureDelay);
  Timer.OnTimer = [this] { TimerTimer(); };

  // F1 opens the help, as the Help menu's first command does.
  OnShortCut = [this](WORD key) {
    if (!IsHelpKey(key)) return false;
    HelpContentsClick();
    return true;
  };
  OnClose = [this](bool& canClose) { FormClose(canClose); };
  OnDestroy = [this] { FormDestroy(); };
}

void TMain::BuildMenus() {
  TMenu& file = Menu.AddSubmenu("&File");
  FileNewImageSet = &file.AddItem("New Image Set from &Folder...", [this] { FileNewImageSetClick(); });
  FileDeleteImageSet = &file.AddItem("&Delete Image Set", [this] { FileDeleteImageSetClick(); });
  FileRefreshImageSet = &file.AddItem("&Refresh Image Set", [this] { FileRefreshImageSetClick(); });
  file.AddSeparator();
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
  FileDeleteImageSet->SetEnabled(false);
  FileRefreshImageSet->SetEnabled(false);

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

}  // namespace lumivane
