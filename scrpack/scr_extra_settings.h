// TScrExtraSettings: the base of a screen saver's own settings object. The pack's settings
// component reads and writes the pack's general options, then calls ReadRegistry and
// WriteRegistry of its extra settings; the base leaves both empty.
#pragma once

namespace lumivane {

class TScrExtraSettings {
 public:
  TScrExtraSettings() = default;
  virtual ~TScrExtraSettings() = default;
  TScrExtraSettings(const TScrExtraSettings&) = delete;
  TScrExtraSettings& operator=(const TScrExtraSettings&) = delete;

  virtual void ReadRegistry() {}
  virtual void WriteRegistry() {}
};

}  // namespace lumivane
