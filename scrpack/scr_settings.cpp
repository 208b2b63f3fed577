#include "scrpack/scr_settings.h"

namespace lumivane {

TScrSettings::TScrSettings(RegistryBackend& registry, const ExtrasFactory& doExtras) : registry_(registry) {
  if (doExtras) extras_ = doExtras();
  ReadRegistry();
}

TScrSettings::~TScrSettings() = default;

void TScrSettings::ReadRegistry() {
  Options.Read(registry_);
  if (extras_) extras_->ReadRegistry();
}

void TScrSettings::WriteRegistry() {
  Options.Write(registry_);
  if (extras_) extras_->WriteRegistry();
}

void TScrSettings::NotifyChange(TScrSettings* sender, TScrChangeCode changeCode, void* data) {
  if (changeCode == sccGeneralOptions && sender != nullptr && sender != this) Options = sender->Options;
  if (OnChange) OnChange(sender, changeCode, data);
}

}  // namespace lumivane
