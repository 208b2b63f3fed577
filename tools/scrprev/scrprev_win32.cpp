// scrprev: a preview host for screen savers, as the display properties would show one. Its window
// (class "Scrprev") holds a 320 x 240 monitor area as its first child; a screen saver started with
// "/p scrprev" runs inside that area. Given a screen saver's path, it starts it there itself:
//   scrprev.exe [SAVER.scr]
// Closing the window ends the preview.
#include <windows.h>

#include <cstdint>
#include <string>

#include "base/wide_text_win32.h"
#include "scrpack/scr_command_line.h"
#include "ui/resources.h"

using lumivane::ArgumentsOf;
using lumivane::Utf8FromWide;
using lumivane::WideFromUtf8;

namespace {

LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  WNDCLASSW host{};
  host.lpfnWndProc = HostProc;
  host.hInstance = instance;
  host.hCursor = LoadCursorW(nullptr, lumivane::WideResourceName(IDC_ARROW).get());
  host.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  host.lpszClassName = L"Scrprev";
  RegisterClassW(&host);

  RECT frame{0, 0, 360, 280};
  AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW & ~WS_THICKFRAME & ~WS_MAXIMIZEBOX, FALSE);
  HWND window = CreateWindowExW(0, L"Scrprev", L"Screen Saver Preview",
                                WS_OVERLAPPEDWINDOW & ~WS_THICKFRAME & ~WS_MAXIMIZEBOX, CW_USEDEFAULT, CW_USEDEFAULT,
                                frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return 1;
  // The monitor area: black, where the saver runs.
  HWND monitor = CreateWindowExW(WS_EX_CLIENTEDGE, L"Static", L"", WS_CHILD | WS_VISIBLE | SS_BLACKRECT, 20, 20, 320,
                                 240, window, nullptr, instance, nullptr);
  ShowWindow(window, show);
  UpdateWindow(window);

  // The arguments after the program's own name (a saver's path may be in any script).
  std::wstring saver = WideFromUtf8(ArgumentsOf(Utf8FromWide(GetCommandLineW())));
  while (!saver.empty() && saver.front() == L' ') saver.erase(saver.begin());
  if (!saver.empty()) {
    if (saver.front() != L'"') saver = L"\"" + saver + L"\"";
    std::wstring line = saver + L" /p " + std::to_wstring(reinterpret_cast<std::uintptr_t>(monitor));
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
      CloseHandle(pi.hThread);
      CloseHandle(pi.hProcess);
    }
  }

  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
