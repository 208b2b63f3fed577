#include "win/current_user_override.h"

#include <stdexcept>

namespace lumivane {

namespace {
const wchar_t* const kParent = L"Software\\LumivaneTests";
}

CurrentUserOverride::CurrentUserOverride() {
  static unsigned serial = 0;
  path_ = std::wstring(kParent) + L"\\HKCU-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
          std::to_wstring(++serial);
  if (RegCreateKeyExW(HKEY_CURRENT_USER, path_.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                      KEY_ALL_ACCESS, nullptr, &key_, nullptr) != ERROR_SUCCESS ||
      RegOverridePredefKey(HKEY_CURRENT_USER, key_) != ERROR_SUCCESS) {
    throw std::runtime_error("cannot give the test its own HKEY_CURRENT_USER");
  }
}

CurrentUserOverride::~CurrentUserOverride() {
  RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
  RegCloseKey(key_);
  RegDeleteTreeW(HKEY_CURRENT_USER, path_.c_str());
  RegDeleteKeyW(HKEY_CURRENT_USER, kParent);  // only succeeds once it is empty
}

}  // namespace lumivane
