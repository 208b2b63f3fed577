// The port under the settings store: keys below HKEY_CURRENT_USER, values with their kinds.
// Two implementations: the Win32 registry (registry_win32.cpp) and MemoryRegistry for tests.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace lumivane {

// Value kinds, numbered as the registry numbers them.
enum class RegKind : std::uint32_t {
  None = 0,
  Sz = 1,
  ExpandSz = 2,
  Binary = 3,
  DWord = 4,
  DWordBigEndian = 5,
  Link = 6,
  MultiSz = 7,
  QWord = 11,
};

// A stored value as the registry holds it: its kind and its raw bytes; the texts (REG_SZ,
// REG_EXPAND_SZ, REG_MULTI_SZ) in UTF-8, with the zeros they were stored with.
struct RegValue {
  RegKind kind = RegKind::None;
  std::string data;
};

// One open key. Closing happens on destruction.
class RegistryKey {
 public:
  virtual ~RegistryKey() = default;
  // The value stored under name, or nothing when it is missing or cannot be read.
  virtual std::optional<RegValue> Read(const std::string& name) = 0;
  // Stores a REG_SZ (the text and its terminating zero). False when the registry refused it.
  virtual bool WriteSz(const std::string& name, const std::string& text) = 0;
  // Stores a REG_DWORD. False when the registry refused it.
  virtual bool WriteDWord(const std::string& name, std::uint32_t number) = 0;
  // How many values the key holds; nothing when that cannot be told.
  virtual std::optional<std::uint32_t> ValueCount() { return std::nullopt; }
};

class RegistryBackend {
 public:
  virtual ~RegistryBackend() = default;
  // Opens the key at path (backslash-separated, relative to HKEY_CURRENT_USER) with full access,
  // creating it and any missing parents. Nothing when the key cannot be opened or created.
  virtual std::unique_ptr<RegistryKey> CreateKey(const std::string& path) = 0;
  // The value stored under name in the key at path, read without creating or changing anything:
  // nothing when the key or the value is missing or cannot be read. For keys that belong to
  // others, such as the policies an administrator sets.
  virtual std::optional<RegValue> ReadValue(const std::string& path, const std::string& name) = 0;
  // Deletes the key at path with its values and every key below it. True when the key is gone
  // afterwards (a missing key counts as deleted); false when it could not be deleted, and always
  // for an empty path (which would name HKEY_CURRENT_USER itself).
  virtual bool DeleteKey(const std::string& path) {
    (void)path;
    return false;
  }
};

}  // namespace lumivane
