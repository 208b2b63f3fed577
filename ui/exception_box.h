// The standard error box: the message of an error that nothing else handled, under the
// application's title, with the stop sign and an OK button.
#pragma once

#include <string>

namespace lumivane {

// The message as the box shows it: a full stop is added unless the message is empty or already
// ends in a full stop or a character that sorts before it (such as "!" or ")").
std::string ExceptionBoxText(const std::string& message);

void ShowExceptionBox(const std::string& title, const std::string& message);

}  // namespace lumivane
