#include <cstdlib>

#include "base/exceptions.h"
#include "import/picture_root.h"

namespace lumivane {

// Where no Windows folder exists: below LOCALAPPDATA when it is set, else the user's data folder.
std::string UserPictureRoot() {
  std::string base;
  if (const char* local = std::getenv("LOCALAPPDATA"); local != nullptr && *local != '\0') {
    base = local;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    base = std::string(home) + "/.local/share";
  } else {
    throw Exception("The folder for your own application data cannot be found.");
  }
  if (base.back() != '/' && base.back() != '\\') base += '\\';
  return base + "Morvanta\\Lumivane\\Pictures\\";
}

}  // namespace lumivane
