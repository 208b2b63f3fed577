#include "scrpack/scr_monitor.h"

#include "scrpack/scr_settings.h"

namespace lumivane {

// The monitor's screen: black, and the host of the preview or the place of the corners.
class TScrMonitor::Screen : public TForm {
 public:
  Screen(HWND parent, TScrMonitor& monitor) : monitor_(monitor) {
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
    OnPaint = [this] { PaintCorners(); };
  }
  ~Screen() override { Destroy(); }

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_LBUTTONDOWN && monitor_.Use == smuCorners && monitor_.OnCornerClick) {
      const int x = static_cast<short>(LOWORD(lParam));
      const int y = static_cast<short>(HIWORD(lParam));
      const bool right = x >= ClientWidth() / 2;
      const bool bottom = y >= ClientHeight() / 2;
      monitor_.OnCornerClick(bottom ? (right ? 2 : 3) : (right ? 1 : 0));
      return 0;
    }
    return TForm::WndProc(message, wParam, lParam);
  }

 private:
  void PaintCorners() {
    if (monitor_.Use != smuCorners) return;
    TCanvas& canvas = Canvas();
    const int w = ClientWidth();
    const int h = ClientHeight();
    canvas.BrushColor = RGB(0, 0, 0);
    canvas.FillRect(RECT{0, 0, w, h});
    constexpr int kMark = 12;
    const RECT marks[4] = {{0, 0, kMark, kMark}, {w - kMark, 0, w, kMark}, {w - kMark, h - kMark, w, h},
                           {0, h - kMark, kMark, h}};
    for (int i = 0; i < 4; ++i) {
      const char state = i < static_cast<int>(monitor_.corners_.size()) ? monitor_.corners_[static_cast<std::size_t>(i)] : '-';
      if (state != 'Y' && state != 'N') continue;
      canvas.BrushColor = state == 'Y' ? RGB(0, 192, 0) : RGB(208, 0, 0);
      canvas.FillRect(marks[i]);
    }
  }

  TScrMonitor& monitor_;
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
  screen_ = std::make_unique<Screen>(Handle(), *this);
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

void TScrMonitor::ShowCorners(const std::string& corners) {
  corners_ = corners;
  if (screen_) screen_->Invalidate();
}

void TScrMonitor::NotifyChange(TScrSettings* sender, TScrChangeCode changeCode, void* data) {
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
