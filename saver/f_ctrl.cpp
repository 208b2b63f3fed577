#include "saver/f_ctrl.h"

#include "saver/f_config.h"
#include "saver/f_extras.h"
#include "saver/f_saver.h"
#include "store/general_values.h"
#include "store/registry_win32.h"

namespace lumivane {

TControlForm::TControlForm() : ScrControl(CurrentUserRegistry()) {
  ScrControl.DoSaver = [this] { return ScrControlDoSaver(); };
  ScrControl.DoConfig = [this] { return ScrControlDoConfig(); };
  ScrControl.DoExtras = [this] { return ScrControlDoExtras(); };
  ScrControl.EveryMonitor = [] { return ReadGeneralValues(CurrentUserRegistry()).Slideshow.AllMonitors; };
  ScrControl.Loaded();
}

std::unique_ptr<TScrForm> TControlForm::ScrControlDoSaver() {
  return std::make_unique<TSaverForm>(CurrentUserRegistry(), [this] { return ScrControlDoExtras(); });
}

std::unique_ptr<TScrDialog> TControlForm::ScrControlDoConfig() {
  return std::make_unique<TConfigForm>(CurrentUserRegistry(), [this] { return ScrControlDoExtras(); });
}

std::unique_ptr<TScrExtraSettings> TControlForm::ScrControlDoExtras() {
  return std::make_unique<TExtras>(CurrentUserRegistry());
}

}  // namespace lumivane
