// The settings store on the Windows registry, below HKEY_CURRENT_USER, through the UTF-16
// functions: names and texts are UTF-8 in the store and UTF-16 in the registry.
#pragma once

#include "store/registry_backend.h"

namespace lumivane {

class Win32Registry : public RegistryBackend {
 public:
  std::unique_ptr<RegistryKey> CreateKey(const std::string& path) override;
  std::optional<RegValue> ReadValue(const std::string& path, const std::string& name) override;
  bool DeleteKey(const std::string& path) override;
};

// The current user's registry, shared by the whole program.
RegistryBackend& CurrentUserRegistry();

}  // namespace lumivane
