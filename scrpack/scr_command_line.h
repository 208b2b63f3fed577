// The standard screen-saver command line, as the pack reads it.
//   (none)            configuration, no owner window
//   s                 full screen
//   p|l <handle>      preview inside the given window; p|l scrprev: inside the preview host
//   c                 configuration, owned by the foreground window
//   c <handle>        configuration, owned by the handle if it names a window, else the foreground
//   a [<handle>]      password change
// The first word after the program's name is taken; a leading "-", then a leading "/", is
// skipped; the letter is read in either case; blanks or colons may stand between the letter and
// a handle, which is read as the C library's "%i" reads a number.
#pragma once

#include <cstdint>
#include <string>

#include "scrpack/scr_mode.h"

namespace lumivane {

enum class ScrWindowArg {
  None,                // no window given
  Handle,              // the handle, which must name a window
  ScrPrev,             // the first child of the preview host "Scrprev"
  Foreground,          // the foreground window
  HandleOrForeground,  // the handle if it names a window, else the foreground window
};

struct ScrCommand {
  TScrMode mode = smNone;
  ScrWindowArg window = ScrWindowArg::None;
  std::uint64_t handle = 0;
};

// The arguments: the command line without the program's name.
ScrCommand ParseScrCommandLine(const std::string& arguments);

// The arguments of a whole command line: what follows the program's name, quoted or not.
std::string ArgumentsOf(const std::string& commandLine);

}  // namespace lumivane
