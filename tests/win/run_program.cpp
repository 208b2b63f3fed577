#include "win/run_program.h"

#include <windows.h>

#include "win/wait_scale.h"

namespace lumivane {

namespace {

struct Search {
  DWORD processId;
  const char* className;  // or nullptr for any
  HWND window;
};

BOOL CALLBACK FindVisibleWindow(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->processId || !IsWindowVisible(window)) return TRUE;
  if (search->className != nullptr) {
    char className[64] = {};
    GetClassNameA(window, className, sizeof className);
    if (lstrcmpiA(className, search->className) != 0) return TRUE;
  }
  search->window = window;
  return FALSE;
}

BOOL CALLBACK FindStaticText(HWND child, LPARAM param) {
  char className[32] = {};
  GetClassNameA(child, className, sizeof className);
  if (lstrcmpiA(className, "Static") == 0) {
    char text[1024] = {};
    GetWindowTextA(child, text, sizeof text);
    if (text[0] != '\0') {
      *reinterpret_cast<std::string*>(param) = text;
      return FALSE;
    }
  }
  return TRUE;
}

// Handles this thread's messages while it waits for the process, this much real time at most.
bool WaitForProcess(HANDLE handle, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  for (;;) {
    const DWORD waited = GetTickCount() - start;
    if (waited >= timeoutMs) return WaitForSingleObject(handle, 0) == WAIT_OBJECT_0;
    const DWORD r = MsgWaitForMultipleObjects(1, &handle, FALSE, timeoutMs - waited, QS_ALLINPUT);
    if (r == WAIT_OBJECT_0) return true;
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
}

}  // namespace

ChildProcess::ChildProcess(const std::string& commandLine) {
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  std::string line = commandLine;
  if (CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
    process_ = pi.hProcess;
    id_ = pi.dwProcessId;
    CloseHandle(pi.hThread);
  } else {
    startError_ = GetLastError();
  }
}

ChildProcess::~ChildProcess() {
  if (process_ == nullptr) return;
  if (WaitForSingleObject(process_, 0) != WAIT_OBJECT_0) {
    TerminateProcess(process_, 99);
    WaitForSingleObject(process_, Scaled(5000));
  }
  CloseHandle(process_);
}

bool ChildProcess::WaitForExit(unsigned timeoutMs) {
  return process_ == nullptr || WaitForProcess(process_, Scaled(timeoutMs));
}

unsigned long ChildProcess::ExitCode() const {
  DWORD code = 0;
  if (process_ != nullptr) GetExitCodeProcess(process_, &code);
  return code;
}

void* VisibleTopLevelWindow(unsigned long processId, const char* className) {
  Search search{processId, className, nullptr};
  EnumWindows(FindVisibleWindow, reinterpret_cast<LPARAM>(&search));
  return search.window;
}

void* ChildProcess::VisibleWindow() const { return VisibleTopLevelWindow(id_); }

ProgramRun RunProgram(const std::string& commandLine, unsigned timeoutMs) {
  ProgramRun run;
  ChildProcess program(commandLine);
  run.started = program.Started();
  if (!run.started) return run;
  const DWORD start = GetTickCount();
  const DWORD timeout = Scaled(timeoutMs);
  while (!run.finished && GetTickCount() - start < timeout) {
    run.finished = WaitForProcess(program.Handle(), 50);
    HWND box = run.finished || !run.boxTitle.empty() ? nullptr : static_cast<HWND>(program.VisibleWindow());
    if (box != nullptr) {
      char title[256] = {};
      GetWindowTextA(box, title, sizeof title);
      run.boxTitle = title;
      EnumChildWindows(box, FindStaticText, reinterpret_cast<LPARAM>(&run.boxText));
      PostMessageA(box, WM_COMMAND, IDOK, 0);
    }
  }
  run.exitCode = run.finished ? program.ExitCode() : 99;  // still running: killed by ChildProcess
  return run;
}

}  // namespace lumivane
