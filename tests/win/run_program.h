// Runs a built program of the suite the way the system would, and answers a message box that it
// shows on the way.
#pragma once

#include <string>

namespace lumivane {

struct ProgramRun {
  bool started = false;
  bool finished = false;  // ended within the time allowed
  unsigned long exitCode = 0;
  std::string boxTitle;   // of a message box it showed, which was then answered with OK
  std::string boxText;
};

ProgramRun RunProgram(const std::string& commandLine, unsigned timeoutMs = 20000);

}  // namespace lumivane
