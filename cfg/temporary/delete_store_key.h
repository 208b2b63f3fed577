// Stand-in for RegistryBackend::DeleteKey until the store's backends have it: once they do, it is
// the one called.
#pragma once

#include <string>

#include "store/registry_backend.h"

namespace lumivane {

bool DeleteStoreKeyStandIn(RegistryBackend& registry, const std::string& path);

template <typename Backend>
bool DeleteStoreKey(Backend& registry, const std::string& path) {
  if constexpr (requires { registry.DeleteKey(path); }) {
    return registry.DeleteKey(path);
  } else {
    return DeleteStoreKeyStandIn(registry, path);
  }
}

}  // namespace lumivane
