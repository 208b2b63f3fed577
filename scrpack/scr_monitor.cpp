#include "scr_monitor.h"

#include "scr_settings.h"

namespace lumivane {

// The monitor's screen: black, and the host of the preview.
class TScrMonitor::Screen : public TForm {
 public:
  explicit Screen(HWND parent) {
    Color = RGB(0, 0, 0);
    WindowArgs args;
    args.caption = "ScrMonitorScreen";
    args.style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
    args.parent = parent;
    args.left = kScreen.left;
    args.top = kScreen.top;
    args.width = kScreen.right - kScreen.left;
    args.height = kScreen.bottom - kScreen.top;
    CreateForm(args);
  }
  ~Screen() override { Destroy(); }
};

TScrMonitor::TScrMonitor(HWND parent, int left, int top) {
  Color = GetSysColor(COLOR_BTNFACE);
  WindowArgs args;
  args.caption = "ScrMonitor";
  args.style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
  args.parent = parent;
  args.left = left;
  args.top = top;
  args.width = kWidth;
  args.height = kHeight;
  CreateForm(args);
  OnPaint = [this] { Paint(); };
  screen_ = std::make_unique<Screen>(Handle());
}

TScrMonitor::~TScrMonitor() {
  saver_.reset();
  screen_.reset();
  Destroy();
}

HWND TScrMonitor::ScreenHandle() const { return screen_ ? screen_->Handle() : nullptr; }

bool TScrMonitor::StartPreview(const std::function<std::unique_ptr<TScrForm>()>& doSaver) {
  if (Use != smuPreview || !doSaver || ScreenHandle() == nullptr) return false;
  SetNextScrPlacement({ScrPlacement::Hosted, ScreenHandle()});
  saver_ = doSaver();
  if (!saver_ || saver_->Handle() == nullptr) {
    saver_.reset();
    return false;
  }
  ShowWindow(saver_->Handle(), SW_SHOW);
  return true;
}

void TScrMonitor::NotifyChange(TScrSettings* sender, int changeCode, void* data) {
  if (!saver_) return;
  if (TScrSettings* settings = saver_->ScrSettingsComponent()) settings->NotifyChange(sender, changeCode, data);
}

void TScrMonitor::Paint() {
  TCanvas& canvas = Canvas();
  const auto fill = [&](COLORREF colour, RECT r) {
    canvas.BrushColor = colour;
    canvas.FillRect(r);
  };
  // The stand, then the case with its light and dark edges around the screen.
  fill(GetSysColor(COLOR_BTNFACE), RECT{0, 0, kWidth, kHeight});
  fill(RGB(128, 128, 128), RECT{62, 146, 122, 158});
  fill(RGB(160, 160, 160), RECT{40, 156, 144, 166});
  fill(RGB(64, 64, 64), RECT{40, 164, 144, 166});
  fill(RGB(192, 192, 192), RECT{2, 2, 182, 146});
  fill(RGB(255, 255, 255), RECT{2, 2, 182, 4});
  fill(RGB(255, 255, 255), RECT{2, 2, 4, 146});
  fill(RGB(64, 64, 64), RECT{2, 143, 182, 146});
  fill(RGB(64, 64, 64), RECT{179, 2, 182, 146});
  fill(RGB(128, 128, 128), RECT{kScreen.left - 2, kScreen.top - 2, kScreen.right + 2, kScreen.bottom + 2});
  fill(RGB(0, 200, 0), RECT{160, 134, 166, 138});  // the power light
}

}  // namespace lumivane
