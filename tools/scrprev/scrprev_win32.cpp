// scrprev: a preview host for screen savers, as the display properties would show one. Its window
// (class "Scrprev") holds a 320 x 240 monitor area as its first child; a screen saver started with
// "/p scrprev" runs inside that area. Given a screen saver's path, it starts it there itself:
//   scrprev.exe [SAVER.scr]
// Closing the window ends the preview.
#include <windows.h>

#include <cstdint>
#include <string>

namespace {

LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int show) {
  WNDCLASSA host{};
  host.lpfnWndProc = HostProc;
  host.hInstance = instance;
  host.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  host.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  host.lpszClassName = "Scrprev";
  RegisterClassA(&host);

  RECT frame{0, 0, 360, 280};
  AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW & ~WS_THICKFRAME & ~WS_MAXIMIZEBOX, FALSE);
  HWND window = CreateWindowExA(0, "Scrprev", "Screen Saver Preview",
                                WS_OVERLAPPEDWINDOW & ~WS_THICKFRAME & ~WS_MAXIMIZEBOX, CW_USEDEFAULT, CW_USEDEFAULT,
                                frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  // The monitor area: black, where the saver runs.
  HWND monitor = CreateWindowExA(WS_EX_CLIENTEDGE, "Static", "", WS_CHILD | WS_VISIBLE | SS_BLACKRECT, 20, 20, 320,
                                 240, window, nullptr, instance, nullptr);
  ShowWindow(window, show);
  UpdateWindow(window);

  std::string saver = commandLine != nullptr ? commandLine : "";
  while (!saver.empty() && saver.front() == ' ') saver.erase(saver.begin());
  if (!saver.empty()) {
    if (saver.front() != '"') saver = "\"" + saver + "\"";
    std::string line = saver + " /p " + std::to_string(reinterpret_cast<std::uintptr_t>(monitor));
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
      CloseHandle(pi.hThread);
      CloseHandle(pi.hProcess);
    }
  }

  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return 0;
}
