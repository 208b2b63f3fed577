// TScrControl: the pack's control component on the program's invisible main form. It reads the
// command line when it is constructed (ScrMode() is valid from then on), and once its form has
// loaded it makes sure the general options exist and posts itself the dispatch, which then runs
// inside the message loop: it asks the program for a saver window, a configuration dialog or a
// settings object through its hooks, places them, and ends the run when they go. An error that
// leaves the dispatch (a hook that fails) is shown in the standard error box, and the run ends.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scrpack/scr_command_line.h"
#include "scrpack/scr_cover.h"
#include "scrpack/scr_dialog.h"
#include "scrpack/scr_extra_settings.h"
#include "scrpack/scr_form.h"
#include "scrpack/scr_monitor_thread.h"
#include "store/registry_backend.h"
#include "ui/window.h"

namespace lumivane {

class TScrControl {
 public:
  explicit TScrControl(RegistryBackend& registry);
  // A run whose arguments are given rather than taken from the process's command line.
  TScrControl(RegistryBackend& registry, std::string arguments);
  ~TScrControl();
  TScrControl(const TScrControl&) = delete;
  TScrControl& operator=(const TScrControl&) = delete;

  std::function<std::unique_ptr<TScrForm>()> DoSaver;
  std::function<std::unique_ptr<TScrDialog>()> DoConfig;
  std::function<std::unique_ptr<TScrExtraSettings>()> DoExtras;
  bool AutoExecute = true;
  // The pack's sound-mute option and active configuration; see scr_allowed.h.
  bool AllowMute = false;
  bool AllowActiveConfig = false;
  // The monitors of the system: those beside the primary screen get a saver window of their own
  // when EveryMonitor says so, else a black cover.
  std::function<std::vector<ScrRect>()> Monitors = SystemMonitors;
  std::function<bool()> EveryMonitor;

  // The owning form has finished loading.
  void Loaded();
  // Runs the mode of the command line.
  void Execute();

 private:
  class Messenger;
  class PreviewHost;

  void RunFullScreen();
  // The windows over the monitors beside the primary screen, made anew when the monitors change.
  void CoverOtherMonitors();
  void UncoverOtherMonitors();
  void RunPreview(HWND parent);
  void RunConfig(HWND owner);
  static void Report(const char* text);
  std::string Arguments() const;

  RegistryBackend& registry_;
  std::optional<std::string> arguments_;
  ScrCommand command_;
  std::unique_ptr<Messenger> messenger_;
  std::unique_ptr<PreviewHost> host_;
  std::unique_ptr<TScrForm> saver_;
  std::vector<std::unique_ptr<TScrCover>> covers_;
  std::vector<std::unique_ptr<TScrMonitorThread>> monitors_;
  bool everyMonitor_ = false;
  std::unique_ptr<TScrDialog> dialog_;
};

}  // namespace lumivane
