#include "scrpack/scr_dialog.h"

#include "ui/placement.h"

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
  args.className = "TScrDialog";
  Color = GetSysColor(COLOR_BTNFACE);
  DialogKeys = true;
  return CreateForm(args);
}

void TScrDialog::UseScrComponents(TScrSettings* settings, TScrGeneral* general, TScrMonitor* monitor) {
  settings_ = settings;
  general_ = general;
  monitor_ = monitor != nullptr && monitor->Use == smuPreview ? monitor : nullptr;
  if (general_ != nullptr && settings_ != nullptr) {
    ConnectScrGeneral(general_->Values, *settings_);
    general_->Refresh();
  }
}

bool TScrDialog::StartPreview(const std::function<std::unique_ptr<TScrForm>()>& doSaver) {
  return monitor_ != nullptr && monitor_->StartPreview(doSaver);
}

int TScrDialog::ShowModal(HWND owner) {
  if (Handle() == nullptr) return mrCancel;
  if (owner != nullptr) SetWindowLongPtrW(Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
  CentreOverOwner(Handle(), owner);
  return ShowModal();
}

}  // namespace lumivane
