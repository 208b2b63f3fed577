// The application object: its title, its main form, its help file, the message loop, and the
// standard exception box for an error that escapes an event handler or the start-up.
#pragma once

#include <windows.h>

#include <exception>
#include <string>

namespace lumivane {

class TForm;

class TApplication {
 public:
  // Initialises the common controls (version 6 through the program's manifest).
  void Initialize();
  // Runs the message loop until Terminate.
  void Run();
  // Handles the messages that are waiting, then returns.
  void ProcessMessages();
  // Hands one message to its window: a key to its form's OnShortCut first, then the dialog keys
  // (Tab, Enter, Escape) for a form that wants them, then the usual translation and dispatch.
  void Dispatch(MSG& msg);
  // Ends the message loop; Run returns once the current message is handled.
  void Terminate();
  bool Terminated() const { return terminated_; }
  // Shows the error in the standard exception box, titled with Title; the program carries on.
  void ShowException(const std::exception& error);
  // For a handler: shows whatever is being thrown.
  void HandleCurrentException();

  std::string Title;
  std::string HelpFile;
  // The first form the program made: closing it ends the program.
  TForm* MainForm = nullptr;

 private:
  bool terminated_ = false;
};

extern TApplication Application;

}  // namespace lumivane
