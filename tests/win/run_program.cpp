#include "run_program.h"

#include <windows.h>

namespace lumivane {

namespace {

struct Search {
  DWORD processId;
  HWND window;
};

BOOL CALLBACK FindVisibleWindow(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == search->processId && IsWindowVisible(window)) {
    search->window = window;
    return FALSE;
  }
  return TRUE;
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

}  // namespace

ProgramRun RunProgram(const std::string& commandLine, unsigned timeoutMs) {
  ProgramRun run;
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  std::string line = commandLine;
  run.started = CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi) != 0;
  if (!run.started) return run;
  for (unsigned waited = 0; waited < timeoutMs; waited += 50) {
    if (WaitForSingleObject(pi.hProcess, 50) == WAIT_OBJECT_0) {
      run.finished = true;
      break;
    }
    Search search{pi.dwProcessId, nullptr};
    EnumWindows(FindVisibleWindow, reinterpret_cast<LPARAM>(&search));
    if (search.window != nullptr && run.boxTitle.empty()) {
      char title[256] = {};
      GetWindowTextA(search.window, title, sizeof title);
      run.boxTitle = title;
      EnumChildWindows(search.window, FindStaticText, reinterpret_cast<LPARAM>(&run.boxText));
      PostMessageA(search.window, WM_COMMAND, IDOK, 0);
    }
  }
  if (!run.finished) TerminateProcess(pi.hProcess, 99);
  GetExitCodeProcess(pi.hProcess, &run.exitCode);
  CloseHandle(pi.hProcess);
  CloseHandle(pi.hThread);
  return run;
}

}  // namespace lumivane
