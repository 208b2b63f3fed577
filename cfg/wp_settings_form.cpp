#include "cfg/wp_settings_form.h"

#include "store/encodings.h"

namespace lumivane {

TWpSettingsDlg* WpSettingsDlg = nullptr;

TWpSettingsDlg::TWpSettingsDlg(HWND owner, TGeneralSettings& settings, SettingsDialogTells tells)
    : TSettingsDialog(settings, std::move(tells)) {
  WpSettingsDlg = this;
  Build(owner, "TWpSettingsDlg", "Wallpaper Settings", 310, 236, 300, 193, 70, 206);
  // The controls lie on the frame: its children, at positions inside it.
  const HWND form = TabControl1.Handle();
  const int x = 0;
  const int y = 0;
  Show.Create({.parent = form, .left = x + 12, .top = y + 47, .width = 200, .height = 17, .text = "Show Wallpaper"});
  Show.OnClicked = [this] { ShowClick(); };
  Panel1.Create({.parent = form, .left = x + 20, .top = y + 82, .width = 255, .height = 2});
  Stretch.Create({.parent = form, .left = x + 12, .top = y + 100, .width = 200, .height = 17, .text = "Stretch image to fit screen"});
  Stretch.OnClicked = [this] { ShowClick(); };
  Label5.Transparent = true;
  Label5.Create({.parent = form, .left = x + 17, .top = y + 129, .width = 150, .height = 13, .text = "Auto Change"});
  TimeBar.Create({.parent = form, .left = x + 4, .top = y + 143, .width = 230, .height = 23});
  TimeBar.SetRange(kWallpaperDelayRange.min, kWallpaperDelayRange.max);
  TimeBar.OnChange = [this] { TimeBarChange(); };
  Time.Transparent = true;
  Time.Create({.parent = form, .left = x + 241, .top = y + 149, .width = 55, .height = 13, .text = "Never"});
}

TWpSettingsDlg::~TWpSettingsDlg() {
  if (WpSettingsDlg == this) WpSettingsDlg = nullptr;
}

void TWpSettingsDlg::FormActivate() {
  TGeneralSettings& settings = Settings;
  Show.SetChecked(settings.ShowWallpaper);
  Stretch.SetChecked(settings.StretchWallpaper);
  TimeBar.SetPosition(WallpaperDelayPosition(settings.WallpaperDelay));
  TimeBarChange();
  SetChanged(false);
}

void TWpSettingsDlg::StoreSettings() {
  TGeneralSettings& settings = Settings;
  settings.ShowWallpaper = Show.Checked();
  settings.StretchWallpaper = Stretch.Checked();
  settings.WallpaperDelay = TimeBar.Position();
}

void TWpSettingsDlg::TimeBarChange() {
  Time.SetCaption(WallpaperDelayLabel(TimeBar.Position()));
  SetChanged(true);
}

void TWpSettingsDlg::ShowClick() { SetChanged(true); }

}  // namespace lumivane
