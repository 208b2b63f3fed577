#include "scrpack/scr_control.h"

#include "base/wide_text_win32.h"

#include "scrpack/scr_allowed.h"
#include "scrpack/scr_general_options.h"
#include "ui/application.h"

namespace lumivane {

namespace {
constexpr UINT kDispatch = WM_APP + 0x5C;
}  // namespace

namespace {

// The preview host's window, started from the saver's own folder when it is not running.
HWND FindOrStartScrPrev() {
  if (HWND found = FindWindowW(L"Scrprev", nullptr)) return found;
  wchar_t module[MAX_PATH] = {};
  const DWORD n = GetModuleFileNameW(nullptr, module, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return nullptr;
  std::wstring program(module, n);
  program = program.substr(0, program.find_last_of(L"\\/") + 1) + L"scrprev.exe";
  std::wstring line = L"\"" + program + L"\"";
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
    return nullptr;
  }
  WaitForInputIdle(pi.hProcess, 5000);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  for (int i = 0; i < 50; ++i) {
    if (HWND found = FindWindowW(L"Scrprev", nullptr)) return found;
    Sleep(100);
  }
  return nullptr;
}

}  // namespace

// A message-only window through which the dispatch is posted into the message loop.
class TScrControl::Messenger : public Window {
 public:
  explicit Messenger(TScrControl& control) : control_(control) {
    WindowArgs args;
    args.caption = "ScrControl";
    args.style = 0;
    args.parent = HWND_MESSAGE;
    Create(args);
  }

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == kDispatch) {
      try {
        control_.Execute();
      } catch (...) {
        // Nothing of the run can go on: say why, and end it rather than stay behind unseen.
        Application.HandleCurrentException();
        Application.Terminate();
      }
      return 0;
    }
    return Window::WndProc(message, wParam, lParam);
  }

 private:
  TScrControl& control_;
};

// The child window that the pack puts into the given preview window. When that window destroys
// it, the saver is hidden and the run ends.
class TScrControl::PreviewHost : public Window {
 public:
  PreviewHost(HWND parent, std::function<void()> gone) : gone_(std::move(gone)) {
    RECT r{};
    GetClientRect(parent, &r);
    WindowArgs args;
    args.caption = "ScrPreviewHost";
    args.style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN;
    args.parent = parent;
    args.left = 0;
    args.top = 0;
    args.width = r.right;
    args.height = r.bottom;
    Create(args);
  }

 protected:
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_ERASEBKGND) return 1;
    return Window::WndProc(message, wParam, lParam);
  }
  void OnDestroyed() override {
    if (gone_) gone_();
  }

 private:
  std::function<void()> gone_;
};

TScrControl::TScrControl(RegistryBackend& registry)
    : registry_(registry), command_(ParseScrCommandLine(Arguments())) {
  SetScrMode(command_.mode);
}

TScrControl::TScrControl(RegistryBackend& registry, std::string arguments)
    : registry_(registry), arguments_(std::move(arguments)), command_(ParseScrCommandLine(Arguments())) {
  SetScrMode(command_.mode);
}

std::string TScrControl::Arguments() const {
  return arguments_ ? *arguments_ : ArgumentsOf(Utf8FromWide(GetCommandLineW()));
}

TScrControl::~TScrControl() {
  dialog_.reset();
  monitors_.clear();
  covers_.clear();
  saver_.reset();
  host_.reset();
  messenger_.reset();
}

void TScrControl::Loaded() {
  SetScrAllowed({AllowMute, AllowActiveConfig});
  if (!AutoExecute) return;
  TScrGeneralOptions options;
  options.Read(registry_);  // writes defaults for absent options
  messenger_ = std::make_unique<Messenger>(*this);
  PostMessageW(messenger_->Handle(), kDispatch, 0, 0);
}

void TScrControl::Report(const char* text) {
  OutputDebugStringW(WideFromUtf8(std::string("ScrControl: ") + text + "\n").c_str());
}

void TScrControl::Execute() {
  command_ = ParseScrCommandLine(Arguments());
  SetScrMode(command_.mode);
  const HWND given = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(command_.handle));
  switch (command_.mode) {
    case smSFull:
      RunFullScreen();
      return;
    case smSPMain: {
      HWND parent = nullptr;
      if (command_.window == ScrWindowArg::ScrPrev) {
        HWND scrprev = FindOrStartScrPrev();
        parent = scrprev != nullptr ? GetWindow(scrprev, GW_CHILD) : nullptr;
        if (parent == nullptr) {
          MessageBoxW(nullptr, L"Could not find ScrPrev for preview", L"Error", MB_OK | MB_ICONERROR);
          Application.Terminate();
          return;
        }
      } else if (command_.handle != 0 && IsWindow(given)) {
        parent = given;
      }
      if (parent == nullptr) {
        Report("the preview window does not exist");
        Application.Terminate();
        return;
      }
      RunPreview(parent);
      return;
    }
    case smCRegular: {
      HWND owner = nullptr;
      if (command_.window == ScrWindowArg::Foreground) owner = GetForegroundWindow();
      if (command_.window == ScrWindowArg::HandleOrForeground) {
        owner = command_.handle != 0 && IsWindow(given) ? given : GetForegroundWindow();
      }
      RunConfig(owner);
      return;
    }
    case smPasswordChange:
      // The system keeps the screen-saver password with the user's account: nothing to change here.
      Application.Terminate();
      return;
    default:
      Application.Terminate();
      return;
  }
}

void TScrControl::RunFullScreen() {
  SetNextScrPlacement({ScrPlacement::FullScreen, nullptr});
  saver_ = DoSaver ? DoSaver() : nullptr;
  if (!saver_ || saver_->Handle() == nullptr) {
    Report("no saver window");
    Application.Terminate();
    return;
  }
  BOOL previous = FALSE;
  SystemParametersInfoW(SPI_SETSCREENSAVERRUNNING, TRUE, &previous, 0);
  saver_->OnEnded = [this] {
    // Input on a cover may have closed the saver: the covers' windows go, their objects stay until
    // the run ends.
    monitors_.clear();
    for (auto& cover : covers_) cover->Close();
    BOOL was = FALSE;
    SystemParametersInfoW(SPI_SETSCREENSAVERRUNNING, FALSE, &was, 0);
    Application.Terminate();
  };
  saver_->OnDisplayChange = [this] {
    // Monitors came, went or changed size: the primary window takes the primary screen's size,
    // and the other monitors get their windows anew.
    UncoverOtherMonitors();
    SetWindowPos(saver_->Handle(), HWND_TOPMOST, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                 SWP_NOACTIVATE);
    CoverOtherMonitors();
  };
  everyMonitor_ = EveryMonitor && EveryMonitor();
  CoverOtherMonitors();
  ShowWindow(saver_->Handle(), SW_SHOW);
  SetForegroundWindow(saver_->Handle());
  SetFocus(saver_->Handle());
}

void TScrControl::CoverOtherMonitors() {
  // Each other monitor shows a slideshow of its own, or (when that is not wanted, or its window
  // cannot be made) goes black.
  const ScrRect primary{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  for (const ScrRect& area : ScrCoverAreas(Monitors ? Monitors() : std::vector<ScrRect>{}, primary)) {
    if (everyMonitor_) {
      auto monitor = std::make_unique<TScrMonitorThread>(area, DoSaver, saver_->Handle());
      if (monitor->Handle() != nullptr) {
        monitors_.push_back(std::move(monitor));
        continue;
      }
    }
    covers_.push_back(std::make_unique<TScrCover>(area, *saver_));
    ShowWindow(covers_.back()->Handle(), SW_SHOWNOACTIVATE);
  }
}

void TScrControl::UncoverOtherMonitors() {
  monitors_.clear();  // each closes its window and waits for its thread
  covers_.clear();
}

void TScrControl::RunPreview(HWND parent) {
  host_ = std::make_unique<PreviewHost>(parent, [this] {
    if (saver_ && saver_->Handle() != nullptr) ShowWindow(saver_->Handle(), SW_HIDE);
    Application.Terminate();
  });
  if (host_->Handle() == nullptr) {
    Report("cannot create the preview host");
    Application.Terminate();
    return;
  }
  SetNextScrPlacement({ScrPlacement::Hosted, host_->Handle()});
  saver_ = DoSaver ? DoSaver() : nullptr;
  if (!saver_ || saver_->Handle() == nullptr) {
    Report("no saver window");
    Application.Terminate();
    return;
  }
  // A host may close the saver window itself (WM_CLOSE) rather than destroy its own window.
  saver_->OnEnded = [] { Application.Terminate(); };
  ShowWindow(saver_->Handle(), SW_SHOW);
}

void TScrControl::RunConfig(HWND owner) {
  dialog_ = DoConfig ? DoConfig() : nullptr;
  if (!dialog_) {
    Report("no configuration dialog");
    Application.Terminate();
    return;
  }
  // The dialog's monitor runs a second saver window, hosted as a preview is.
  dialog_->StartPreview(DoSaver);
  dialog_->ShowModal(owner);
  Application.Terminate();
}

}  // namespace lumivane
