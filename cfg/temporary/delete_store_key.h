// Stand-in for RegistryBackend::DeleteKey until the store's backends have it.
#pragma once

#include <string>

#include "store/registry_backend.h"

namespace lumivane {

bool DeleteStoreKey(RegistryBackend& registry, const std::string& path);

}  // namespace lumivane
