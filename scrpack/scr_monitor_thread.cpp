#include "scrpack/scr_monitor_thread.h"

namespace lumivane {

TScrMonitorThread::TScrMonitorThread(const ScrRect& area, std::function<std::unique_ptr<TScrForm>()> doSaver,
                                     HWND primary)
    : made_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
  thread_ = std::thread([this, area, doSaver = std::move(doSaver), primary] { Run(area, doSaver, primary); });
  if (made_ != nullptr) WaitForSingleObject(made_, INFINITE);
}

TScrMonitorThread::~TScrMonitorThread() {
  stop_ = true;
  if (HWND window = window_.load()) PostMessageW(window, WM_CLOSE, 0, 0);
  if (thread_.joinable()) thread_.join();
  if (made_ != nullptr) CloseHandle(made_);
}

void TScrMonitorThread::Run(ScrRect area, std::function<std::unique_ptr<TScrForm>()> doSaver, HWND primary) {
  std::unique_ptr<TScrForm> saver;
  try {
    SetNextScrPlacement({ScrPlacement::FullScreen, nullptr, area});
    saver = doSaver ? doSaver() : nullptr;
  } catch (...) {
    saver.reset();
  }
  if (!saver || saver->Handle() == nullptr) {
    if (made_ != nullptr) SetEvent(made_);
    return;
  }
  // Gone by input on it: the primary window goes too, and with it the run. Closed by the pack
  // (the run ends, or the monitors changed), it goes alone.
  saver->OnEnded = [this, primary] {
    if (!stop_) PostMessageW(primary, WM_CLOSE, 0, 0);
  };
  ShowWindow(saver->Handle(), SW_SHOWNOACTIVATE);
  window_ = saver->Handle();
  if (made_ != nullptr) SetEvent(made_);
  // A pan handles this thread's messages itself, a quit among them: the loop ends when the window
  // has gone, whoever took its messages.
  while (saver->Handle() != nullptr && !stop_) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
  }
  window_ = nullptr;
  saver->OnEnded = nullptr;
  saver.reset();
}

}  // namespace lumivane
