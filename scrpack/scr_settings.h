// TScrSettings: a saver window's or a dialog's settings component. It obtains its own settings
// object through the control component's DoExtras when it is created, reads the pack's general
// options and then the settings object, writes them on request, and relays change notices to
// OnChange.
#pragma once

#include <functional>
#include <memory>

#include "scrpack/scr_change_code.h"
#include "scrpack/scr_extra_settings.h"
#include "scrpack/scr_general_options.h"
#include "store/registry_backend.h"

namespace lumivane {

class TScrSettings {
 public:
  using ExtrasFactory = std::function<std::unique_ptr<TScrExtraSettings>()>;
  using ChangeEvent = std::function<void(TScrSettings* sender, TScrChangeCode changeCode, void* data)>;

  // Asks for the settings object once, then reads the registry.
  TScrSettings(RegistryBackend& registry, const ExtrasFactory& doExtras);
  ~TScrSettings();
  TScrSettings(const TScrSettings&) = delete;
  TScrSettings& operator=(const TScrSettings&) = delete;

  // The general options, then the settings object (even when the options' key cannot be opened).
  void ReadRegistry();
  void WriteRegistry();
  // Read again once the owning form has finished loading.
  void Loaded() { ReadRegistry(); }

  TScrExtraSettings* GetExtras() const { return extras_.get(); }
  template <typename T>
  T* Extras() const {
    return dynamic_cast<T*>(extras_.get());
  }

  // A change made elsewhere: the general options (sccGeneralOptions) are copied from the sender;
  // every code reaches OnChange.
  void NotifyChange(TScrSettings* sender, TScrChangeCode changeCode, void* data);

  TScrGeneralOptions Options;
  ChangeEvent OnChange;

 private:
  RegistryBackend& registry_;
  std::unique_ptr<TScrExtraSettings> extras_;
};

}  // namespace lumivane
