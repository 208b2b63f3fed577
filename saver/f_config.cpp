#include "saver/f_config.h"

#include "store/encodings.h"

namespace lumivane {

namespace {
constexpr int kClientWidth = 373;
constexpr int kClientHeight = 425;
}  // namespace

TConfigForm::TConfigForm(RegistryBackend& registry, const TScrSettings::ExtrasFactory& doExtras)
    : ScrSettings(registry, doExtras) {
  Purpose = smConfig;
  SetControlFont(DialogFont());
  MakeDialogWindow("Configuration", Scaled(kClientWidth), Scaled(kClientHeight));
  const HWND self = Handle();

  // The pages are the tab control's siblings: the tab strip is a stop of the Tab order.
  PageControl.ControlsOnFrame = false;
  PageControl.Create({.parent = self, .left = 4, .top = 4, .width = 365, .height = 385, .text = {}});
  PageControl.AddTab("General");
  PageControl.AddTab("Options");
  // The pages lie over the tab control's frame, as its siblings.
  RECT page = PageControl.DisplayRect();
  MapWindowPoints(PageControl.Handle(), self, reinterpret_cast<POINT*>(&page), 2);
  const auto unscaled = [](int v) { return MulDiv(v, 96, Scaled(96)); };
  for (TPanel* tab : {&GeneralTab, &OptionsTab}) {
    tab->Create(self, unscaled(page.left), unscaled(page.top), unscaled(page.right - page.left),
                unscaled(page.bottom - page.top), GetSysColor(COLOR_BTNFACE), false);
    SetWindowPos(tab->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  PageControl.OnChange = [this] { ShowPage(PageControl.TabIndex()); };

  const HWND general = GeneralTab.Handle();
  ScrGeneral.Values.MouseThreshold = mtNormal;
  ScrGeneral.Values.PasswordDelay = 30;
  ScrGeneral.Values.DisableActiveConfig = true;
  ScrGeneral.Values.AllowMute = false;
  ScrGeneral.OnChange = [this](TScrGeneral*) { ScrGeneralChange(); };
  ScrGeneral.Create(general, 0, 0, SystemAgentRunning());

  const HWND options = OptionsTab.Handle();
  Monitor = std::make_unique<TScrMonitor>(options, Scaled(80), Scaled(22));
  Monitor->Use = smuPreview;
  Stretch.Create({.parent = options, .left = 12, .top = 210, .width = 250, .height = 16,
                  .text = "Stretch images to fit screen"});
  Stretch.OnClicked = [this] { StretchClick(); };
  ShowCaptions.Create({.parent = options, .left = 12, .top = 226, .width = 250, .height = 16, .text = "Show Captions"});
  ShowCaptions.OnClicked = [this] { ShowCaptionsClick(); };
  AllMonitors.Create({.parent = options, .left = 12, .top = 242, .width = 250, .height = 16,
                      .text = "Show pictures on every monitor"});
  AllMonitors.OnClicked = [this] { AllMonitorsClick(); };
  Label5.Create({.parent = options, .left = 17, .top = 269, .width = 200, .height = 14, .text = "Time Between Images"});
  TimeBar.Create({.parent = options, .left = 4, .top = 283, .width = 269, .height = 23, .text = {}});
  TimeBar.SetRange(kImageSpeedRange.min, kImageSpeedRange.max);
  TimeBar.SetPosition(1);
  TimeBar.OnChange = [this] { TimeBarChange(); };
  Time.Create({.parent = options, .left = 281, .top = 289, .width = 80, .height = 14, .text = "1"});
  Label6.Create({.parent = options, .left = 17, .top = 314, .width = 200, .height = 14, .text = "Panoramic Speed"});
  PanBar.Create({.parent = options, .left = 4, .top = 328, .width = 269, .height = 23, .text = {}});
  PanBar.SetRange(kPanSpeedRange.min, kPanSpeedRange.max);
  PanBar.SetPosition(1);
  PanBar.OnChange = [this] { PanBarChange(); };
  Pan.Create({.parent = options, .left = 281, .top = 335, .width = 80, .height = 14, .text = "1"});

  BtnOk.IsDefault = true;
  BtnOk.Create({.parent = self, .left = 210, .top = 396, .width = 75, .height = 23, .id = IDOK, .text = "OK"});
  BtnOk.OnClicked = [this] {
    BtnOkClick();
    ModalResult = mrOk;
  };
  BtnCancel.Create({.parent = self, .left = 294, .top = 396, .width = 75, .height = 23, .id = IDCANCEL, .text = "Cancel"});
  BtnCancel.OnClicked = [this] { ModalResult = mrCancel; };
  OnDefaultKey = [this] { BtnOk.Click(); };
  OnCancelKey = [this] { ModalResult = mrCancel; };
  OnActivate = [this] { FormActivate(); };
  OnShortCut = [this](WORD key) { return PageControl.SwitchPageByKey(key); };

  // The Tab order goes through the page, OK and Cancel, then the tab strip, as in the system's
  // property sheets.
  SetWindowPos(PageControl.Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  UseScrComponents(&ScrSettings, &ScrGeneral, Monitor.get());
  // The dialog opens on its Options page.
  PageControl.SetTabIndex(1);
  ShowPage(1);
  FormActivate();
}

TConfigForm::~TConfigForm() {
  OnActivate = nullptr;
  Monitor.reset();
  Destroy();
}

TExtras& TConfigForm::Extras() { return *ScrSettings.Extras<TExtras>(); }

void TConfigForm::ShowPage(int index) {
  // The page that goes first, so that the one that comes is drawn whole over it.
  TPanel& shown = index == 0 ? GeneralTab : OptionsTab;
  TPanel& hidden = index == 0 ? OptionsTab : GeneralTab;
  hidden.SetVisible(false);
  shown.SetVisible(true);
}

void TConfigForm::FormActivate() {
  // A bar keeps its position within its range: a stored 0 shows as 1. Setting a position by
  // program may not report it, hence the direct calls.
  TExtras& extras = Extras();
  TimeBar.SetPosition(extras.Values.Slideshow.ImageSpeed);
  TimeBarChange();
  PanBar.SetPosition(extras.Values.Slideshow.PanSpeed);
  PanBarChange();
  Stretch.SetChecked(extras.Values.Slideshow.StretchScr);
  StretchClick();
  ShowCaptions.SetChecked(extras.Values.Slideshow.ShowCaptions);
  ShowCaptionsClick();
  AllMonitors.SetChecked(extras.Values.Slideshow.AllMonitors);
  AllMonitorsClick();
}

void TConfigForm::TimeBarChange() {
  Time.SetCaption(ImageSpeedLabel(TimeBar.Position()));
  Extras().Values.Slideshow.ImageSpeed = TimeBar.Position();
  if (Monitor) Monitor->NotifyChange(&ScrSettings, sccSaverSettings, nullptr);
}

void TConfigForm::PanBarChange() {
  Pan.SetCaption(std::to_string(PanBar.Position()));
  Extras().Values.Slideshow.PanSpeed = PanBar.Position();
  if (Monitor) Monitor->NotifyChange(&ScrSettings, sccSaverSettings, nullptr);
}

void TConfigForm::StretchClick() {
  Extras().Values.Slideshow.StretchScr = Stretch.Checked();
  if (Monitor) Monitor->NotifyChange(&ScrSettings, sccSaverSettings, nullptr);
}

void TConfigForm::ShowCaptionsClick() {
  Extras().Values.Slideshow.ShowCaptions = ShowCaptions.Checked();
  if (Monitor) Monitor->NotifyChange(&ScrSettings, sccSaverSettings, nullptr);
}

void TConfigForm::AllMonitorsClick() {
  // The preview shows one picture either way; the value goes with the others.
  Extras().Values.Slideshow.AllMonitors = AllMonitors.Checked();
  if (Monitor) Monitor->NotifyChange(&ScrSettings, sccSaverSettings, nullptr);
}

void TConfigForm::ScrGeneralChange() {
  if (Monitor) Monitor->NotifyChange(&ScrSettings, sccGeneralOptions, nullptr);
}

void TConfigForm::BtnOkClick() {
  TExtras& extras = Extras();
  extras.Values.Slideshow.ImageSpeed = TimeBar.Position();
  extras.Values.Slideshow.PanSpeed = PanBar.Position();
  extras.Values.Slideshow.StretchScr = Stretch.Checked();
  extras.Values.Slideshow.ShowCaptions = ShowCaptions.Checked();
  extras.Values.Slideshow.AllMonitors = AllMonitors.Checked();
  ScrSettings.WriteRegistry();
}

}  // namespace lumivane
