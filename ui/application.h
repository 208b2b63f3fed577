// The application object: its title, the message loop, and the standard exception box for an
// error that escapes an event handler or the start-up.
#pragma once

#include <exception>
#include <string>

namespace lumivane {

class TApplication {
 public:
  void Initialize();
  // Runs the message loop until Terminate.
  void Run();
  // Handles the messages that are waiting, then returns.
  void ProcessMessages();
  // Ends the message loop; Run returns once the current message is handled.
  void Terminate();
  bool Terminated() const { return terminated_; }
  // Shows the error in the standard exception box, titled with Title; the program carries on.
  void ShowException(const std::exception& error);
  // For a handler: shows whatever is being thrown.
  void HandleCurrentException();

  std::string Title;

 private:
  bool terminated_ = false;
};

extern TApplication Application;

}  // namespace lumivane
