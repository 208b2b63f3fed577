#include "cfg/scr_settings_form.h"

#include "cfg/wait_minutes.h"
#include "store/encodings.h"

namespace lumivane {

TScrSettingsDlg* ScrSettingsDlg = nullptr;

TScrSettingsDlg::TScrSettingsDlg(HWND owner, TGeneralSettings& settings, SettingsDialogTells tells)
    : TSettingsDialog(settings, std::move(tells)) {
  ScrSettingsDlg = this;
  Build(owner, "TScrSettingsDlg", "Screensaver Settings", 360, 310, 350, 267, 120, 280);
  // The controls lie on the frame: its children, at positions inside it.
  const HWND form = TabControl1.Handle();
  const int x = 0;
  const int y = 0;
  Label1.Transparent = true;
  Label1.Create({.parent = form, .left = x + 17, .top = y + 50, .width = 26, .height = 13, .text = "Wait:"});
  Wait.DigitsOnly = true;
  Wait.RightAligned = true;
  Wait.MaxLength = 2;
  Wait.Create({.parent = form, .left = x + 45, .top = y + 44, .width = 42, .height = 21, .text = " 1"});
  Wait.OnChange = [this] { WaitChange(); };
  WaitBtn.Create({.parent = form, .left = x + 87, .top = y + 44, .width = 15, .height = 21});
  WaitBtn.Attach(Wait.Handle());
  WaitBtn.SetRange(kWaitMinutesMin, kWaitMinutesMax);
  WaitBtn.SetPosition(1);
  Label3.Transparent = true;
  Label3.Create({.parent = form, .left = x + 107, .top = y + 50, .width = 40, .height = 13, .text = "Minutes"});
  Enable.Create({.parent = form, .left = x + 197, .top = y + 47, .width = 130, .height = 17, .text = "Enable Screensaver"});
  Enable.OnClicked = [this] { WaitChange(); };
  Panel1.Create({.parent = form, .left = x + 20, .top = y + 82, .width = 303, .height = 2});
  Stretch.Create({.parent = form, .left = x + 12, .top = y + 100, .width = 200, .height = 17, .text = "Stretch images to fit screen"});
  Stretch.OnClicked = [this] { WaitChange(); };
  ShowCaptions.Create({.parent = form, .left = x + 12, .top = y + 116, .width = 200, .height = 17, .text = "Show Captions"});
  ShowCaptions.OnClicked = [this] { WaitChange(); };
  AllMonitors.Create({.parent = form, .left = x + 12, .top = y + 132, .width = 200, .height = 17,
                      .text = "Show pictures on every monitor"});
  AllMonitors.OnClicked = [this] { WaitChange(); };
  Label5.Transparent = true;
  Label5.Create({.parent = form, .left = x + 15, .top = y + 161, .width = 150, .height = 13, .text = "Time Between Images"});
  TimeBar.Create({.parent = form, .left = x + 4, .top = y + 175, .width = 269, .height = 23});
  TimeBar.SetRange(kImageSpeedRange.min, kImageSpeedRange.max);
  TimeBar.OnChange = [this] { TimeBarChange(); };
  Time.Transparent = true;
  Time.Create({.parent = form, .left = x + 281, .top = y + 181, .width = 64, .height = 13, .text = "1"});
  Label6.Transparent = true;
  Label6.Create({.parent = form, .left = x + 17, .top = y + 206, .width = 150, .height = 13, .text = "Panoramic Speed"});
  PanBar.Create({.parent = form, .left = x + 4, .top = y + 220, .width = 269, .height = 23});
  PanBar.SetRange(kPanSpeedRange.min, kPanSpeedRange.max);
  PanBar.OnChange = [this] { PanBarChange(); };
  Pan.Transparent = true;
  Pan.Create({.parent = form, .left = x + 281, .top = y + 227, .width = 64, .height = 13, .text = "1"});
}

TScrSettingsDlg::~TScrSettingsDlg() {
  if (ScrSettingsDlg == this) ScrSettingsDlg = nullptr;
}

void TScrSettingsDlg::FormActivate() {
  TGeneralSettings& settings = Settings;
  WaitBtn.SetPosition(WaitMinutesShown(settings.ScreenSaverTimeout));
  TimeBar.SetPosition(settings.Values.Slideshow.ImageSpeed);
  PanBar.SetPosition(settings.Values.Slideshow.PanSpeed);
  Enable.SetChecked(settings.ScreenSaverActive);
  Stretch.SetChecked(settings.Values.Slideshow.StretchScr);
  ShowCaptions.SetChecked(settings.Values.Slideshow.ShowCaptions);
  AllMonitors.SetChecked(settings.Values.Slideshow.AllMonitors);
  TimeBarChange();
  PanBarChange();
  SetChanged(false);
}

void TScrSettingsDlg::StoreSettings() {
  TGeneralSettings& settings = Settings;
  const int minutes = WaitMinutesTyped(Wait.Text(), WaitBtn.Position());
  WaitBtn.SetPosition(minutes);
  settings.ScreenSaverTimeout = minutes * 60;
  settings.Values.Slideshow.ImageSpeed = TimeBar.Position();
  settings.Values.Slideshow.PanSpeed = PanBar.Position();
  settings.ScreenSaverActive = Enable.Checked();
  settings.Values.Slideshow.StretchScr = Stretch.Checked();
  settings.Values.Slideshow.ShowCaptions = ShowCaptions.Checked();
  settings.Values.Slideshow.AllMonitors = AllMonitors.Checked();
}

void TScrSettingsDlg::TimeBarChange() {
  SetChanged(true);
  Time.SetCaption(ImageSpeedLabel(TimeBar.Position()));
}

void TScrSettingsDlg::PanBarChange() {
  SetChanged(true);
  Pan.SetCaption(PanSpeedLabel(PanBar.Position()));
}

void TScrSettingsDlg::WaitChange() { SetChanged(true); }

}  // namespace lumivane
