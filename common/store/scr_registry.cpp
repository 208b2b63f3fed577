#include "store/scr_registry.h"

#include <cstring>

#include "base/exceptions.h"

namespace lumivane {

TScrRegistry::TScrRegistry(RegistryBackend& backend, std::string keyPath)
    : backend_(backend), keyPath_(std::move(keyPath)) {}

TScrRegistry::~TScrRegistry() = default;

bool TScrRegistry::ScrOpenKey() {
  if (!key_) key_ = backend_.CreateKey(keyPath_);
  return key_ != nullptr;
}

RegistryKey* TScrRegistry::Key() { return ScrOpenKey() ? key_.get() : nullptr; }

std::optional<std::string> TScrRegistry::ReadStringIfPresent(const std::string& name) {
  if (RegistryKey* key = Key()) {
    if (auto value = key->Read(name);
        value && (value->kind == RegKind::Sz || value->kind == RegKind::ExpandSz)) {
      // A registry string ends at its first zero, whether or not one was stored.
      return value->data.substr(0, std::strlen(value->data.c_str()));
    }
  }
  return std::nullopt;
}

std::string TScrRegistry::ScrReadString(const std::string& name, const std::string& defaultText) {
  if (auto text = ReadStringIfPresent(name)) return *text;
  ScrWriteString(name, defaultText);
  return defaultText;
}

std::int32_t TScrRegistry::ScrReadInteger(const std::string& name, std::int32_t defaultNumber) {
  if (RegistryKey* key = Key()) {
    if (auto value = key->Read(name);
        value && value->kind == RegKind::DWord && value->data.size() == 4) {
      std::uint32_t number = 0;
      for (int i = 3; i >= 0; --i) {
        number = (number << 8) | static_cast<unsigned char>(value->data[static_cast<std::size_t>(i)]);
      }
      return static_cast<std::int32_t>(number);
    }
  }
  ScrWriteInteger(name, defaultNumber);
  return defaultNumber;
}

void TScrRegistry::ScrWriteString(const std::string& name, const std::string& text) {
  if (RegistryKey* key = Key()) key->WriteSz(name, text);
}

void TScrRegistry::ScrWriteInteger(const std::string& name, std::int32_t number) {
  if (RegistryKey* key = Key()) key->WriteDWord(name, static_cast<std::uint32_t>(number));
}

void TScrRegistry::WriteString(const std::string& name, const std::string& text) {
  RegistryKey* key = Key();
  if (key == nullptr || !key->WriteSz(name, text)) throw ERegistryException::SetDataFailed(name);
}

void TScrRegistry::WriteInteger(const std::string& name, std::int32_t number) {
  RegistryKey* key = Key();
  if (key == nullptr || !key->WriteDWord(name, static_cast<std::uint32_t>(number))) {
    throw ERegistryException::SetDataFailed(name);
  }
}

std::optional<std::uint32_t> TScrRegistry::ValueCount() {
  RegistryKey* key = Key();
  if (key == nullptr) return std::nullopt;
  return key->ValueCount();
}

}  // namespace lumivane
