// TExtras: the screen saver's own settings: the seven general values and the enabled picture
// entries of the current image set, whole and unparsed, in stored order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scrpack/scr_extra_settings.h"
#include "store/general_values.h"
#include "store/registry_backend.h"

namespace lumivane {

class TExtras : public TScrExtraSettings {
 public:
  explicit TExtras(RegistryBackend& registry);

  // Loads the seven values and the enabled entries; creates what is missing with its default.
  void ReadRegistry() override;
  // Stores the seven values; a failure to store "ShowCaptions" raises ERegistryException.
  void WriteRegistry() override;

  // The enabled entry shown after the one at `index`: the next, and the first after the last.
  int NextEntryIndex(int index) const;

  GeneralValues Values;
  std::vector<std::string> EnabledEntries;

 private:
  RegistryBackend& registry_;
};

}  // namespace lumivane
