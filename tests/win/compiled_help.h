// Reading the compiled help file as the help viewer does, in a test.
#pragma once

#include <string>

namespace lumivane {

// One file inside a compiled help file, named as the viewer is asked for it:
// "C:\...\Lumivane.chm::/page.htm" (an anchor after "#" is left out), through the system's moniker
// for compiled help ("@MSITStore:"). Empty when the help file has no such file.
std::string CompiledHelpFile(const std::string& request);

}  // namespace lumivane
