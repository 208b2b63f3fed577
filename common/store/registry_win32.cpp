#include "store/registry_win32.h"

#include <windows.h>

namespace lumivane {

namespace {

class Win32Key : public RegistryKey {
 public:
  explicit Win32Key(HKEY key) : key_(key) {}
  ~Win32Key() override { RegCloseKey(key_); }
  Win32Key(const Win32Key&) = delete;
  Win32Key& operator=(const Win32Key&) = delete;

  std::optional<RegValue> Read(const std::string& name) override {
    DWORD type = 0;
    DWORD size = 0;
    LONG rc = RegQueryValueExA(key_, name.c_str(), nullptr, &type, nullptr, &size);
    // The value may grow between the two calls; ask again with the size the registry reports.
    for (int attempt = 0; attempt < 4 && rc == ERROR_SUCCESS; ++attempt) {
      std::string data(size, '\0');
      DWORD got = size;
      rc = RegQueryValueExA(key_, name.c_str(), nullptr, &type,
                            reinterpret_cast<BYTE*>(data.data()), &got);
      if (rc == ERROR_SUCCESS) {
        data.resize(got);
        return RegValue{static_cast<RegKind>(type), std::move(data)};
      }
      if (rc == ERROR_MORE_DATA) {
        size = got;
        rc = ERROR_SUCCESS;
      }
    }
    return std::nullopt;
  }

  bool WriteSz(const std::string& name, const std::string& text) override {
    return RegSetValueExA(key_, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>(text.size() + 1)) == ERROR_SUCCESS;
  }

  bool WriteDWord(const std::string& name, std::uint32_t number) override {
    const DWORD value = number;
    return RegSetValueExA(key_, name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                          sizeof value) == ERROR_SUCCESS;
  }

  std::optional<std::uint32_t> ValueCount() override {
    DWORD values = 0;
    if (RegQueryInfoKeyA(key_, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr,
                         nullptr, nullptr, nullptr) != ERROR_SUCCESS) {
      return std::nullopt;
    }
    return values;
  }

 private:
  HKEY key_;
};

}  // namespace

std::unique_ptr<RegistryKey> Win32Registry::CreateKey(const std::string& path) {
  HKEY key = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return nullptr;
  }
  return std::make_unique<Win32Key>(key);
}

bool Win32Registry::DeleteKey(const std::string& path) {
  if (path.find_first_not_of('\\') == std::string::npos) return false;
  // The key with everything below it; a key that is missing already counts as deleted.
  const LONG tree = RegDeleteTreeA(HKEY_CURRENT_USER, path.c_str());
  if (tree != ERROR_SUCCESS && tree != ERROR_FILE_NOT_FOUND) return false;
  const LONG key = RegDeleteKeyA(HKEY_CURRENT_USER, path.c_str());
  return key == ERROR_SUCCESS || key == ERROR_FILE_NOT_FOUND;
}

RegistryBackend& CurrentUserRegistry() {
  static Win32Registry registry;
  return registry;
}

}  // namespace lumivane
