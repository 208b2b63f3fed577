#include "cfg/import_progress_form.h"

#include <thread>

#include "cfg/execute.h"
#include "cfg/window_text_win32.h"

namespace lumivane {

namespace {

constexpr UINT kProgressMessage = WM_APP + 1;  // the worker has read more
constexpr UINT kFinishedMessage = WM_APP + 2;  // the worker has ended
constexpr UINT kAskMessage = WM_APP + 3;       // the worker asks: lParam, the question

struct AskedQuestion {
  const ImportQuestion* question;
  const std::string* caption;
};

}  // namespace

TImportProgressDlg::TImportProgressDlg(HWND owner, const std::string& folder) {
  CreateDialogForm(owner, "TImportProgressDlg", "Reading Photos", 356, 118);
  const HWND form = Handle();
  Reading.NoPrefix = true;
  Reading.Create({.parent = form, .left = 10, .top = 10, .width = 336, .height = 26});
  SetWindowTextUtf8(Reading.Handle(), "Reading the photos of " + folder);
  Bar.Create({.parent = form, .left = 10, .top = 40, .width = 336, .height = 18});
  Count.Create({.parent = form, .left = 10, .top = 64, .width = 336, .height = 13, .text = "Looking for photos..."});
  CancelBtn.Create({.parent = form, .left = 271, .top = 86, .width = 75, .height = 25, .text = "Cancel"});
  CancelBtn.OnClicked = [this] { CancelBtnClick(); };
  OnCancelKey = [this] { CancelBtn.Click(); };
  // F1 opens the help at the progress window's own page. The help belongs to the window that
  // owns this one (the main window), so that it stays open when the reading ends and this
  // window goes.
  OnShortCut = [owner](WORD key) {
    if (!IsHelpKey(key)) return false;
    ShowHelpTopic(owner, kImportProgressHelpTopic);
    return true;
  };
  // The window ends with the job, never before it.
  OnClose = [this](bool& canClose) {
    canClose = false;
    CancelBtnClick();
  };
}

void TImportProgressDlg::CancelBtnClick() {
  cancel_ = true;
  CancelBtn.SetEnabled(false);
  Count.SetText("Cancelling...");
}

void TImportProgressDlg::ShowProgress() {
  progressPosted_ = false;
  const int done = done_;
  const int total = total_;
  Bar.SetProgress(done, total);
  if (!cancel_) {
    Count.SetText(std::to_string(done) + " of " + std::to_string(total) +
                  (copying_ ? " photos copied" : " files read"));
  }
}

LRESULT TImportProgressDlg::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kProgressMessage) {
    ShowProgress();
    return 0;
  }
  if (message == kAskMessage) {
    const auto* asked = reinterpret_cast<const AskedQuestion*>(lParam);
    if (cancel_) return IDNO;
    const bool yesNo = IsYesNoQuestion(*asked->question);
    return MessageBoxUtf8(Handle(), QuestionText(*asked->question), *asked->caption,
                          yesNo ? MB_YESNO | MB_ICONQUESTION : MB_OK | MB_ICONWARNING);
  }
  if (message == kFinishedMessage) {
    ShowProgress();
    ModalResult = mrOk;
    return 0;
  }
  const LRESULT result = TForm::WndProc(message, wParam, lParam);
  // Active, the window gives the keyboard to Cancel: Space and Enter press it too.
  if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE && CancelBtn.Enabled()) CancelBtn.SetFocus();
  return result;
}

bool TImportProgressDlg::Ask(const ImportQuestion& question, const std::string& caption) {
  AskedQuestion asked{&question, &caption};
  return SendMessageW(Handle(), kAskMessage, 0, reinterpret_cast<LPARAM>(&asked)) == IDYES;
}

ImportResult TImportProgressDlg::Run(ImportJob job) {
  const HWND window = Handle();
  std::thread worker([this, window, job = std::move(job)] {
    try {
      result_ = job(cancel_, [this, window](const ImportProgress& p) {
        done_ = p.done;
        total_ = p.total;
        copying_ = p.copying;
        // One message waits at a time, however fast the files come.
        if (!progressPosted_.exchange(true)) PostMessageW(window, kProgressMessage, 0, 0);
      });
    } catch (...) {
      error_ = std::current_exception();
    }
    finished_ = true;
    PostMessageW(window, kFinishedMessage, 0, 0);
  });
  // The loop ends with the finished message; should it end otherwise (the program ending), the
  // job is told to stop and waited for all the same.
  ShowModal();
  if (!finished_) cancel_ = true;
  // A question the job sends meanwhile is answered (No) here, so that the job can end.
  while (!finished_) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_SENDMESSAGE);
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
  }
  worker.join();
  if (error_) std::rethrow_exception(error_);
  if (cancel_) result_.cancelled = true;
  return std::move(result_);
}

}  // namespace lumivane
