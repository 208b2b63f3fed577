// Puts a catalogue and general values into a store, as the installation does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/registry_backend.h"

namespace lumivane {

void PutText(RegistryBackend& registry, const std::string& key, const std::string& name,
             const std::string& text);
void PutNumber(RegistryBackend& registry, const std::string& key, const std::string& name,
               std::int32_t number);
// "count" and the entries "1" to count.
void PutEntries(RegistryBackend& registry, const std::string& key,
                const std::vector<std::string>& entries);
// The entries "1" to count of a key, as stored.
std::vector<std::string> StoredEntries(RegistryBackend& registry, const std::string& key);

}  // namespace lumivane
