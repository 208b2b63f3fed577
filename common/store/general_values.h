// GeneralValues: the seven values of the General key that the configuration program and the screen
// saver both read and write, with their one reader and one writer. Each program's settings object
// holds one record.
#pragma once

#include <cstdint>
#include <string>

#include "store/registry_backend.h"

namespace lumivane {

// The screen saver's own five settings: what its dialogs edit, and what a change of the saver's
// settings carries to a running saver window. AllMonitors: a slideshow on every monitor (on), or
// on the primary one alone with the others black (off).
struct SlideshowValues {
  std::int32_t PanSpeed = 0;
  std::int32_t ImageSpeed = 0;
  bool StretchScr = false;
  bool ShowCaptions = false;
  bool AllMonitors = true;
  bool operator==(const SlideshowValues&) const = default;
};

struct GeneralValues {
  std::string Root;
  std::string CurrentImageSet;
  SlideshowValues Slideshow;
  bool operator==(const GeneralValues&) const = default;
};

// The seven values of the General key; a missing one (or one of the wrong kind) reads as its
// default, empty or 0 ("AllMonitors": 1, so that a store of an earlier version shows pictures on
// every monitor), and is stored so.
GeneralValues ReadGeneralValues(RegistryBackend& registry);

// How the last write, "ShowCaptions", meets a failure: ignored like the others, or reported.
enum class CaptionsWrite { IgnoreFailure, ReportFailure };

// Stores the seven values, "Root" first and "ShowCaptions" last. Failures are ignored, except that
// with CaptionsWrite::ReportFailure a failure to store "ShowCaptions" raises ERegistryException.
void WriteGeneralValues(RegistryBackend& registry, const GeneralValues& values, CaptionsWrite captions);

}  // namespace lumivane
