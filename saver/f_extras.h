// TExtras: the screen saver's own settings: six general values and the enabled picture entries
// of the current image set, whole and unparsed, in stored order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "registry_backend.h"
#include "scr_extra_settings.h"

namespace lumivane {

class TExtras : public TScrExtraSettings {
 public:
  explicit TExtras(RegistryBackend& registry);

  // Loads the six values and the enabled entries; creates what is missing with its default.
  void ReadRegistry() override;
  // Stores the six values; a failure to store "ShowCaptions" raises ERegistryException.
  void WriteRegistry() override;

  std::string Root;
  std::string CurrentImageSet;
  std::int32_t PanSpeed = 0;
  std::int32_t ImageSpeed = 0;
  bool StretchScr = false;
  bool ShowCaptions = false;
  std::vector<std::string> EnabledEntries;

 private:
  RegistryBackend& registry_;
};

}  // namespace lumivane
