// TScrMonitorThread: a full-screen saver window on a monitor other than the primary one, on a
// thread of its own with its own message loop, so that what it does at its ticks (a blocking pan
// among them) never holds up the other monitors. Its window goes when the primary one goes;
// when it goes first (input on it), it closes the primary window, which ends the run.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "scrpack/scr_form.h"
#include "scrpack/scr_monitors.h"

namespace lumivane {

class TScrMonitorThread {
 public:
  // Makes the window on the new thread and returns once it is shown, or could not be made.
  TScrMonitorThread(const ScrRect& area, std::function<std::unique_ptr<TScrForm>()> doSaver, HWND primary);
  // Closes the window and waits for its thread.
  ~TScrMonitorThread();
  TScrMonitorThread(const TScrMonitorThread&) = delete;
  TScrMonitorThread& operator=(const TScrMonitorThread&) = delete;

  // The window, or nullptr when none could be made.
  HWND Handle() const { return window_.load(); }

 private:
  void Run(ScrRect area, std::function<std::unique_ptr<TScrForm>()> doSaver, HWND primary);

  std::atomic<HWND> window_{nullptr};
  std::atomic<bool> stop_{false};
  HANDLE made_ = nullptr;
  std::thread thread_;
};

}  // namespace lumivane
