#include "scr_dialog.h"

#include "application.h"

namespace lumivane {

TScrDialog::~TScrDialog() { Destroy(); }

bool TScrDialog::MakeDialogWindow(const std::string& caption, int clientWidth, int clientHeight) {
  WindowArgs args;
  args.caption = caption;
  args.style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_CLIPCHILDREN;
  args.exStyle = WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT;
  RECT r{0, 0, clientWidth, clientHeight};
  AdjustWindowRectEx(&r, args.style, FALSE, args.exStyle);
  args.width = r.right - r.left;
  args.height = r.bottom - r.top;
  Color = GetSysColor(COLOR_BTNFACE);
  return CreateForm(args);
}

void TScrDialog::UseScrComponents(TScrSettings* settings, TScrGeneral* general, TScrMonitor* monitor) {
  settings_ = settings;
  general_ = general;
  monitor_ = monitor != nullptr && monitor->Use == smuPreview ? monitor : nullptr;
  if (general_ != nullptr && settings_ != nullptr) ConnectScrGeneral(*general_, *settings_);
}

bool TScrDialog::StartPreview(const std::function<std::unique_ptr<TScrForm>()>& doSaver) {
  return monitor_ != nullptr && monitor_->StartPreview(doSaver);
}

LRESULT TScrDialog::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    // The close box and Escape: the dialog goes, and nothing is written.
    Close();
    return 0;
  }
  return TForm::WndProc(message, wParam, lParam);
}

void TScrDialog::ShowModal(HWND owner) {
  if (Handle() == nullptr) return;
  if (owner != nullptr) SetWindowLongPtrA(Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
  const bool disable = owner != nullptr && IsWindowEnabled(owner);
  if (disable) EnableWindow(owner, FALSE);
  Show();
  SetForegroundWindow(Handle());
  while (Handle() != nullptr && IsWindowVisible(Handle()) && !Application.Terminated()) {
    MSG msg;
    if (GetMessageA(&msg, nullptr, 0, 0) <= 0) {
      Application.Terminate();
      break;
    }
    if (Handle() == nullptr || !IsDialogMessageA(Handle(), &msg)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  if (disable) EnableWindow(owner, TRUE);
}

}  // namespace lumivane
