#include "store/registry_win32.h"

#include <windows.h>

#include "base/wide_text_win32.h"

namespace lumivane {

namespace {

bool IsTextKind(DWORD type) { return type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ; }

// A value's bytes as the store holds them: the texts (UTF-16 in the registry) as UTF-8 with the
// zeros they were stored with, every other kind as it is. An odd last byte of a text is dropped.
RegValue StoredValue(DWORD type, const std::string& bytes) {
  if (!IsTextKind(type)) return RegValue{static_cast<RegKind>(type), bytes};
  std::wstring wide(bytes.size() / sizeof(wchar_t), L'\0');
  if (!wide.empty()) bytes.copy(reinterpret_cast<char*>(wide.data()), wide.size() * sizeof(wchar_t));
  return RegValue{static_cast<RegKind>(type), Utf8FromWide(wide)};
}

// The value's kind and bytes, asked for again with the size the registry reports should the
// value grow between the two calls.
std::optional<RegValue> QueryValue(HKEY key, const std::string& name) {
  const std::wstring wideName = WideFromUtf8(name);
  DWORD type = 0;
  DWORD size = 0;
  LONG rc = RegQueryValueExW(key, wideName.c_str(), nullptr, &type, nullptr, &size);
  for (int attempt = 0; attempt < 4 && rc == ERROR_SUCCESS; ++attempt) {
    std::string data(size, '\0');
    DWORD got = size;
    rc = RegQueryValueExW(key, wideName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &got);
    if (rc == ERROR_SUCCESS) {
      data.resize(got);
      return StoredValue(type, data);
    }
    if (rc == ERROR_MORE_DATA) {
      size = got;
      rc = ERROR_SUCCESS;
    }
  }
  return std::nullopt;
}

class Win32Key : public RegistryKey {
 public:
  explicit Win32Key(HKEY key) : key_(key) {}
  ~Win32Key() override { RegCloseKey(key_); }
  Win32Key(const Win32Key&) = delete;
  Win32Key& operator=(const Win32Key&) = delete;

  std::optional<RegValue> Read(const std::string& name) override { return QueryValue(key_, name); }

  bool WriteSz(const std::string& name, const std::string& text) override {
    const std::wstring wide = WideFromUtf8(text);
    return RegSetValueExW(key_, WideFromUtf8(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(wide.c_str()),
                          static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
  }

  bool WriteDWord(const std::string& name, std::uint32_t number) override {
    const DWORD value = number;
    return RegSetValueExW(key_, WideFromUtf8(name).c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                          sizeof value) == ERROR_SUCCESS;
  }

  std::optional<std::uint32_t> ValueCount() override {
    DWORD values = 0;
    if (RegQueryInfoKeyW(key_, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values, nullptr,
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
  if (RegCreateKeyExW(HKEY_CURRENT_USER, WideFromUtf8(path).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS) {
    return nullptr;
  }
  return std::make_unique<Win32Key>(key);
}

std::optional<RegValue> Win32Registry::ReadValue(const std::string& path, const std::string& name) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, WideFromUtf8(path).c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  std::optional<RegValue> value = QueryValue(key, name);
  RegCloseKey(key);
  return value;
}

bool Win32Registry::DeleteKey(const std::string& path) {
  if (path.find_first_not_of('\\') == std::string::npos) return false;
  const std::wstring wide = WideFromUtf8(path);
  // The key with everything below it; a key that is missing already counts as deleted.
  const LONG tree = RegDeleteTreeW(HKEY_CURRENT_USER, wide.c_str());
  if (tree != ERROR_SUCCESS && tree != ERROR_FILE_NOT_FOUND) return false;
  const LONG key = RegDeleteKeyW(HKEY_CURRENT_USER, wide.c_str());
  return key == ERROR_SUCCESS || key == ERROR_FILE_NOT_FOUND;
}

RegistryBackend& CurrentUserRegistry() {
  static Win32Registry registry;
  return registry;
}

}  // namespace lumivane
