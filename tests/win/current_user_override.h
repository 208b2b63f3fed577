// Gives the process a fresh, empty HKEY_CURRENT_USER for the lifetime of the object: a temporary
// key stands in for it, and is deleted afterwards.
#pragma once

#include <windows.h>

#include <string>

namespace lumivane {

class CurrentUserOverride {
 public:
  CurrentUserOverride();
  ~CurrentUserOverride();
  CurrentUserOverride(const CurrentUserOverride&) = delete;
  CurrentUserOverride& operator=(const CurrentUserOverride&) = delete;

 private:
  std::wstring path_;
  HKEY key_ = nullptr;
};

}  // namespace lumivane
