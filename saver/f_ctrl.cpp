#include "f_ctrl.h"

#include "f_extras.h"
#include "f_saver.h"
#include "registry_win32.h"

namespace lumivane {

TControlForm::TControlForm() : ScrControl(CurrentUserRegistry()) {
  ScrControl.DoSaver = [this] { return ScrControlDoSaver(); };
  ScrControl.DoConfig = [this] { return ScrControlDoConfig(); };
  ScrControl.DoExtras = [this] { return ScrControlDoExtras(); };
  ScrControl.Loaded();
}

std::unique_ptr<TScrForm> TControlForm::ScrControlDoSaver() {
  return std::make_unique<TSaverForm>(CurrentUserRegistry(), [this] { return ScrControlDoExtras(); });
}

std::unique_ptr<TScrDialog> TControlForm::ScrControlDoConfig() {
  // The saver's own settings dialog is still to come; until then the user is sent to the
  // configuration program, and the run ends.
  MessageBoxA(GetForegroundWindow(),
              "The pictures, timing and look of Lumivane Screensaver are set in Lumivane Configuration.",
              "Lumivane Screensaver", MB_OK | MB_ICONINFORMATION);
  return nullptr;
}

std::unique_ptr<TScrExtraSettings> TControlForm::ScrControlDoExtras() {
  return std::make_unique<TExtras>(CurrentUserRegistry());
}

}  // namespace lumivane
