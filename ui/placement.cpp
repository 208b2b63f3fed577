#include "ui/placement.h"

#include <algorithm>

namespace lumivane {

POINT CentredPlace(const RECT& over, const RECT& work, int width, int height) {
  POINT p{over.left + (over.right - over.left - width) / 2, over.top + (over.bottom - over.top - height) / 2};
  p.x = std::max(std::min(p.x, work.right - width), work.left);
  p.y = std::max(std::min(p.y, work.bottom - height), work.top);
  return p;
}

POINT CentredOnWorkArea(int width, int height) {
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  return CentredPlace(work, work, width, height);
}

void CentreOverOwner(HWND window, HWND owner) {
  RECT own{};
  GetWindowRect(window, &own);
  const bool useOwner = owner != nullptr && IsWindowVisible(owner) && !IsIconic(owner);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(useOwner ? owner : window, MONITOR_DEFAULTTOPRIMARY), &monitor);
  RECT over = monitor.rcWork;
  if (useOwner) GetWindowRect(owner, &over);
  const POINT at = CentredPlace(over, monitor.rcWork, own.right - own.left, own.bottom - own.top);
  SetWindowPos(window, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace lumivane
