#include "ui/application.h"

#include <commctrl.h>

#include "base/exceptions.h"
#include "ui/exception_box.h"
#include "ui/form.h"

namespace lumivane {

TApplication Application;

void TApplication::Initialize() {
  terminated_ = false;
  INITCOMMONCONTROLSEX icc{};
  icc.dwSize = sizeof icc;
  icc.dwICC = ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES | ICC_BAR_CLASSES | ICC_TAB_CLASSES |
              ICC_UPDOWN_CLASS | ICC_PROGRESS_CLASS;
  InitCommonControlsEx(&icc);
}

void TApplication::Dispatch(MSG& msg) {
  if (msg.hwnd != nullptr && msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) {
    HWND root = GetAncestor(msg.hwnd, GA_ROOT);
    auto* form = dynamic_cast<TForm*>(Window::FromHandle(root));
    if (form != nullptr && msg.message == WM_KEYDOWN && form->OnShortCut &&
        form->OnShortCut(static_cast<WORD>(msg.wParam))) {
      return;
    }
    if (form != nullptr && form->DialogKeys && IsDialogMessageW(root, &msg)) return;
  }
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
}

void TApplication::Run() {
  MSG msg;
  while (!terminated_) {
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0 || got == -1) {
      terminated_ = true;
      break;
    }
    Dispatch(msg);
  }
}

void TApplication::ProcessMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      terminated_ = true;
      break;
    }
    Dispatch(msg);
  }
}

void TApplication::Terminate() {
  if (!terminated_) PostQuitMessage(0);
  terminated_ = true;
}

void TApplication::ShowException(const std::exception& error) {
  const auto* own = dynamic_cast<const Exception*>(&error);
  ShowExceptionBox(Title, own != nullptr ? own->Message() : std::string(error.what()));
}

void TApplication::HandleCurrentException() {
  try {
    throw;
  } catch (const std::exception& e) {
    ShowException(e);
  } catch (...) {
    ShowExceptionBox(Title, "Unknown error");
  }
}

}  // namespace lumivane
