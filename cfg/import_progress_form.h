// TImportProgressDlg: the window shown while a folder of photos is read. The reading runs on a
// worker thread; its progress comes to this window as messages, so that the program's windows
// stay responsive. Cancel (the button, Escape or the close box) asks the reading to stop and waits
// for it to end. A question of the reading (before downloading or copying photos) is a message
// box of this window.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <mutex>
#include <string>

#include "import/image_set_import.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/controls/progress_bar.h"
#include "ui/form.h"

namespace lumivane {

using ImportJob = std::function<ImportResult(const std::atomic<bool>& cancel,
                                             const std::function<void(const ImportProgress&)>& progress)>;

// The page of the help that F1 opens in the progress window.
inline constexpr const char* kImportProgressHelpTopic = "own_photos.htm#progress";

class TImportProgressDlg : public TForm {
 public:
  TImportProgressDlg(HWND owner, const std::string& folder);

  // Runs the job on a worker thread while the window is shown modally; returns its result once
  // the job has ended. An error raised by the job is raised again here.
  ImportResult Run(ImportJob job);
  // From the job's thread: shows the question in a message box of this window, titled caption,
  // and waits for the answer (No once the user has cancelled).
  bool Ask(const ImportQuestion& question, const std::string& caption);
  void CancelBtnClick();
  bool Cancelling() const { return cancel_; }

  TLabel Reading;
  TProgressBar Bar;
  TLabel Count;
  TButton CancelBtn;

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void ShowProgress();

  std::atomic<bool> cancel_{false};
  std::atomic<int> done_{0};
  std::atomic<int> total_{0};
  std::atomic<bool> copying_{false};
  std::atomic<bool> progressPosted_{false};
  std::atomic<bool> finished_{false};
  ImportResult result_;
  std::exception_ptr error_;
};

}  // namespace lumivane
