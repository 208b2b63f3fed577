// TScrRegistry: the settings store's access to one key below HKEY_CURRENT_USER.
// Reads never fail: a missing value, or one of the wrong kind, gives the caller's default, which
// is stored back. The Scr writes ignore failures; WriteString and WriteInteger raise
// ERegistryException.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "store/registry_backend.h"

namespace lumivane {

class TScrRegistry {
 public:
  // Remembers the path (relative to HKEY_CURRENT_USER, no leading backslash); opens nothing yet.
  TScrRegistry(RegistryBackend& backend, std::string keyPath);
  ~TScrRegistry();
  TScrRegistry(const TScrRegistry&) = delete;
  TScrRegistry& operator=(const TScrRegistry&) = delete;

  // Opens the key with full access, creating it and its missing parents. Runs by itself before
  // the first read or write; true when the key is open.
  bool ScrOpenKey();

  std::string ScrReadString(const std::string& name, const std::string& defaultText);
  std::int32_t ScrReadInteger(const std::string& name, std::int32_t defaultNumber);
  void ScrWriteString(const std::string& name, const std::string& text);
  void ScrWriteInteger(const std::string& name, std::int32_t number);
  void WriteString(const std::string& name, const std::string& text);
  void WriteInteger(const std::string& name, std::int32_t number);

  // The stored text (REG_SZ or REG_EXPAND_SZ) as ScrReadString reads it; nothing, and nothing
  // stored, when the value is missing or not a text.
  std::optional<std::string> ReadStringIfPresent(const std::string& name);
  // How many values the key holds; nothing when the key cannot be opened or not be asked.
  std::optional<std::uint32_t> ValueCount();

 private:
  RegistryKey* Key();

  RegistryBackend& backend_;
  std::string keyPath_;
  std::unique_ptr<RegistryKey> key_;
};

}  // namespace lumivane
