// TScrMonitor: a drawn monitor in a configuration dialog. With Use smuPreview, its screen runs a
// saver window of the program in preview, in this process, hosted as a display-properties
// preview hosts one; each change notice that the monitor gets goes on to that saver window's
// settings component. With Use smuCorners, its screen shows the hot corners (green: start now,
// red: never start) and a click into a quarter of the screen is a click on that corner.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "scrpack/scr_change_code.h"
#include "scrpack/scr_form.h"
#include "ui/form.h"

namespace lumivane {

class TScrSettings;

enum TScrMonitorUse { smuPreview, smuCorners };

class TScrMonitor : public TForm {
 public:
  // The monitor's size, and the screen inside it.
  static constexpr int kWidth = 184;
  static constexpr int kHeight = 170;
  static constexpr RECT kScreen{16, 17, 168, 129};

  TScrMonitor(HWND parent, int left, int top);
  ~TScrMonitor() override;

  TScrMonitorUse Use = smuPreview;
  // The corners to show, top left, top right, bottom right, bottom left ("-", "Y", "N").
  void ShowCorners(const std::string& corners);
  std::function<void(int corner)> OnCornerClick;

  // Runs the saver window that doSaver makes inside the screen; false when there is none.
  bool StartPreview(const std::function<std::unique_ptr<TScrForm>()>& doSaver);
  TScrForm* Saver() const { return saver_.get(); }
  HWND ScreenHandle() const;
  void NotifyChange(TScrSettings* sender, TScrChangeCode changeCode, void* data);

 private:
  class Screen;
  void Paint();
  std::unique_ptr<Screen> screen_;
  std::string corners_;
  std::unique_ptr<TScrForm> saver_;
};

}  // namespace lumivane
