#include "win/real_input.h"

#include <atomic>

#include "win/run_program.h"
#include "win/wait_scale.h"

namespace lumivane {

bool Xdotool(const std::string& arguments) {
  // Wine runs a Unix program but gives no handle to wait on: the shell leaves a mark when
  // xdotool has ended, and the mark is watched through drive Z:.
  static std::atomic<int> count{0};
  const std::string mark = "/tmp/lumivane-input-" + std::to_string(GetCurrentProcessId()) + "-" +
                           std::to_string(++count);
  std::string seen = "Z:" + mark;
  for (char& c : seen) c = c == '/' ? '\\' : c;
  DeleteFileA(seen.c_str());
  std::string line = "Z:\\bin\\sh -c \"xdotool " + arguments + "; touch " + mark + "\"";
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) return false;
  if (pi.hProcess != nullptr) CloseHandle(pi.hProcess);
  if (pi.hThread != nullptr) CloseHandle(pi.hThread);
  const bool ended = WaitUntil([&] { return GetFileAttributesA(seen.c_str()) != INVALID_FILE_ATTRIBUTES; });
  DeleteFileA(seen.c_str());
  return ended;
}

bool WaitForKeyboard(const std::string& title) {
  // The shell asks the X server which window has the keyboard until it is the one, and leaves a
  // mark when it is; the mark is read through drive Z:.
  const std::string answer = "/tmp/lumivane-keyboard-" + std::to_string(GetCurrentProcessId());
  std::string seen = "Z:" + answer;
  for (char& c : seen) c = c == '/' ? '\\' : c;
  DeleteFileA(seen.c_str());
  const bool ran = Xdotool("getwindowfocus >/dev/null; for i in $(seq " + std::to_string(Scaled(15000) / 100) + "); do "
                           "case $(xdotool getwindowfocus getwindowname 2>/dev/null) in '" + title + "') touch " +
                           answer + "; break;; esac; sleep 0.1; done");
  const bool got = ran && GetFileAttributesA(seen.c_str()) != INVALID_FILE_ATTRIBUTES;
  DeleteFileA(seen.c_str());
  return got;
}

HWND VisibleWindowOf(DWORD process, const char* className) {
  return static_cast<HWND>(VisibleTopLevelWindow(process, className));
}
HWND ChildOf(HWND parent, const char* className) { return FindWindowExA(parent, nullptr, className, nullptr); }

bool WaitUntil(const std::function<bool()>& done, DWORD timeoutMs) {
  timeoutMs = Scaled(timeoutMs);
  const DWORD start = GetTickCount();
  for (;;) {
    if (done()) return true;
    if (GetTickCount() - start >= timeoutMs) return false;
    Sleep(50);
  }
}

POINT ListItemCentre(HWND list, int index) {
  const int height = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
  const int top = static_cast<int>(SendMessageA(list, LB_GETTOPINDEX, 0, 0));
  POINT p{60, (index - top) * height + height / 2};
  ClientToScreen(list, &p);
  return p;
}

POINT CentreOf(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

std::string At(POINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

}  // namespace lumivane
