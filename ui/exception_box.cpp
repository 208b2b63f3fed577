#include "ui/exception_box.h"

#include <windows.h>

#include "base/wide_text_win32.h"

namespace lumivane {

std::string ExceptionBoxText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

void ShowExceptionBox(const std::string& title, const std::string& message) {
  MessageBoxW(GetActiveWindow(), WideFromUtf8(ExceptionBoxText(message)).c_str(), WideFromUtf8(title).c_str(),
              MB_OK | MB_ICONSTOP | MB_TASKMODAL);
}

}  // namespace lumivane
