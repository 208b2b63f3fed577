// TScrDialog: the base of a screen saver's configuration dialog, shown modal by the pack. It has
// a dialog border and opens centred over its owner, or on the screen's work area without one. What the dialog is made of, the
// derived form names once it is built: its settings component, its general-options panel and its
// preview monitor. The pack then ties the panel to the settings component (each change of the
// panel is copied into the settings before the panel's OnChange runs) and starts the preview in
// the monitor.
#pragma once

#include <functional>
#include <memory>

#include "scrpack/scr_form.h"
#include "scrpack/scr_general.h"
#include "scrpack/scr_monitor.h"
#include "scrpack/scr_settings.h"
#include "ui/form.h"

namespace lumivane {

class TScrDialog : public TForm {
 public:
  TScrDialog() = default;
  ~TScrDialog() override;

  TScrMode Purpose = smConfig;

  // Shows the dialog modally, owned by the owner window if there is one (disabled meanwhile), and
  // returns its modal result.
  using TForm::ShowModal;
  int ShowModal(HWND owner);
  // Runs a saver window of the hook's in the preview monitor, if the dialog has one.
  bool StartPreview(const std::function<std::unique_ptr<TScrForm>()>& doSaver);

  TScrSettings* DialogSettings() const { return settings_; }
  TScrGeneral* DialogGeneral() const { return general_; }
  TScrMonitor* DialogMonitor() const { return monitor_; }

 protected:
  // Makes the dialog's window: a caption, a dialog border, the client area's size.
  bool MakeDialogWindow(const std::string& caption, int clientWidth, int clientHeight);
  void UseScrComponents(TScrSettings* settings, TScrGeneral* general, TScrMonitor* monitor);

 private:
  TScrSettings* settings_ = nullptr;
  TScrGeneral* general_ = nullptr;
  TScrMonitor* monitor_ = nullptr;
};

}  // namespace lumivane
