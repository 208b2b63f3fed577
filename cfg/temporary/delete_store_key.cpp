#include "cfg/temporary/delete_store_key.h"

#include "store/memory_registry.h"
#ifdef _WIN32
#include <windows.h>
#endif

namespace lumivane {

bool DeleteStoreKeyStandIn(RegistryBackend& registry, const std::string& path) {
  if (auto* memory = dynamic_cast<MemoryRegistry*>(&registry)) {
    memory->DeleteTree(path);
    return true;
  }
#ifdef _WIN32
  const LSTATUS status = RegDeleteTreeA(HKEY_CURRENT_USER, path.c_str());
  return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
#else
  return false;
#endif
}

}  // namespace lumivane
