// An in-memory HKEY_CURRENT_USER: what the Win32 registry does for the settings store, without
// Windows. Key and value names compare without regard to ASCII case, as the registry's do.
// Tests can store values of any kind, delete keys and make keys refuse writes.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "store/registry_backend.h"

namespace lumivane {

class MemoryRegistry : public RegistryBackend {
 public:
  MemoryRegistry();
  ~MemoryRegistry() override;

  std::unique_ptr<RegistryKey> CreateKey(const std::string& path) override;
  std::optional<RegValue> ReadValue(const std::string& path, const std::string& name) override;
  bool DeleteKey(const std::string& path) override;

  // Test controls.
  bool KeyExists(const std::string& path) const;
  std::optional<RegValue> Get(const std::string& path, const std::string& name) const;
  void Set(const std::string& path, const std::string& name, RegValue value);
  // Removes the key, its values and its subkeys; handles already open on them see it gone.
  void DeleteTree(const std::string& path);
  // A read-only key opens but refuses every write; a locked key refuses to open or be created.
  void SetReadOnly(const std::string& path, bool readOnly);
  void SetLocked(const std::string& path, bool locked);

  struct Node;

 private:
  Node* Find(const std::string& path) const;
  std::shared_ptr<Node> root_;
};

}  // namespace lumivane
