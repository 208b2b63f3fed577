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

// Timeouts here are waits for a program's doing, scaled as wait_scale.h says.
ProgramRun RunProgram(const std::string& commandLine, unsigned timeoutMs = 20000);

// A visible top-level window of the process, of the window class when one is given, or nothing.
void* VisibleTopLevelWindow(unsigned long processId, const char* className = nullptr);

// A program started by a test and watched while it runs; killed if it is still running when
// the object goes.
class ChildProcess {
 public:
  explicit ChildProcess(const std::string& commandLine);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return process_ != nullptr; }
  // Why the program did not start: the system's error code (0 when it started).
  unsigned long StartError() const { return startError_; }
  // Handles this thread's messages while it waits; true when the program has ended.
  bool WaitForExit(unsigned timeoutMs);
  unsigned long ExitCode() const;
  // A visible top-level window of the program, or nothing.
  void* VisibleWindow() const;
  unsigned long Id() const { return id_; }
  void* Handle() const { return process_; }

 private:
  void* process_ = nullptr;
  unsigned long id_ = 0;
  unsigned long startError_ = 0;
};

}  // namespace lumivane
