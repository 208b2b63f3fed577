// Keeps the values of one key of the real HKEY_CURRENT_USER and puts them back when it goes:
// for tests that must use the real key because the system reads it too.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace lumivane {

class RegistryValuesKept {
 public:
  explicit RegistryValuesKept(std::string path);
  ~RegistryValuesKept();
  RegistryValuesKept(const RegistryValuesKept&) = delete;
  RegistryValuesKept& operator=(const RegistryValuesKept&) = delete;

 private:
  struct Value {
    std::string name;
    DWORD type;
    std::string data;
  };
  std::string path_;
  bool existed_ = false;
  std::vector<Value> values_;
};

}  // namespace lumivane
