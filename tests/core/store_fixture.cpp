#include "core/store_fixture.h"

#include "store/scr_registry.h"
#include "store/store_layout.h"

namespace lumivane {

void PutText(RegistryBackend& registry, const std::string& key, const std::string& name,
             const std::string& text) {
  TScrRegistry(registry, key).WriteString(name, text);
}

void PutNumber(RegistryBackend& registry, const std::string& key, const std::string& name,
               std::int32_t number) {
  TScrRegistry(registry, key).WriteInteger(name, number);
}

void PutEntries(RegistryBackend& registry, const std::string& key,
                const std::vector<std::string>& entries) {
  TScrRegistry reg(registry, key);
  reg.WriteInteger(store::kCount, static_cast<std::int32_t>(entries.size()));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    reg.WriteString(store::EntryName(static_cast<int>(i) + 1), entries[i]);
  }
}

std::vector<std::string> StoredEntries(RegistryBackend& registry, const std::string& key) {
  TScrRegistry reg(registry, key);
  std::vector<std::string> entries;
  const int count = reg.ScrReadInteger(store::kCount, 0);
  for (int n = 1; n <= count; ++n) entries.push_back(reg.ScrReadString(store::EntryName(n), ""));
  return entries;
}

}  // namespace lumivane
