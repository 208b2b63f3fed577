// The settings store on the Windows registry, below HKEY_CURRENT_USER.
#pragma once

#include "store/registry_backend.h"

namespace lumivane {

class Win32Registry : public RegistryBackend {
 public:
  std::unique_ptr<RegistryKey> CreateKey(const std::string& path) override;
  bool DeleteKey(const std::string& path) override;
};

// The current user's registry, shared by the whole program.
RegistryBackend& CurrentUserRegistry();

}  // namespace lumivane
