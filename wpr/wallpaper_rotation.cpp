#include "wpr/wallpaper_rotation.h"

#include <optional>
#include <string>
#include <vector>

#include "base/exceptions.h"
#include "picture/wallpaper_bitmap.h"
#include "store/encodings.h"
#include "store/entries.h"
#include "store/numbered_entries.h"
#include "store/scr_registry.h"
#include "store/store_layout.h"
#include "store/wallpaper_shown.h"
#include "wpr/due_test.h"

namespace lumivane {

namespace {

// The stored day of the last change. The value's own default, written before any change was
// made, is 1 January 2000 whatever the format (in a year-first format its text would otherwise
// not be a date, and every run would fail).
double LastChangeDay(const std::string& text, const std::string& format, const DateNames& names,
                     int currentYear) {
  if (text == store::kLastWallpaperChangeDefault) {
    return static_cast<double>(DaysFromCivil({2000, 1, 1}));
  }
  if (auto day = ParseShortDateTime(text, format, currentYear, names)) return *day;
  throw EConvertError::InvalidDateTime(text);
}

}  // namespace

void RunWallpaperRotation(RegistryBackend& registry, SystemSettings& system, const CivilDate& today) {
  if (!WallpaperShown(system)) return;

  TScrRegistry general(registry, store::kGeneralKey);
  const std::string last = general.ScrReadString(store::kLastWallpaperChange, store::kLastWallpaperChangeDefault);
  const std::string root = general.ScrReadString(store::kRoot, "");
  const std::string set = general.ScrReadString(store::kCurrentImageSet, "");
  const std::optional<int> period = WallpaperPeriodDays(general.ScrReadInteger(store::kWallpaperDelay, 0));
  if (!period) return;

  std::vector<std::string> eligible;
  if (!set.empty()) {
    TScrRegistry setKey(registry, store::ImageSetKey(set));
    const EntryBound bound = ReadEntryBound(setKey);
    for (int n = 1; n <= bound.toRead; ++n) {
      const std::string entry = ReadEntry(setKey, n, bound);
      if (WallpaperTakesEntry(entry)) eligible.push_back(PicturePath(root, SplitPicEntry(entry).filePart));
    }
  }
  if (eligible.empty()) return;

  const std::string format = system.ShortDateFormat();
  const DateNames names = system.ShortDateNames();
  const long long day = DaysFromCivil(today);
  if (!WallpaperDue(day, LastChangeDay(last, format, names, today.year), *period)) return;

  int next = general.ScrReadInteger(store::kNextPicNo, 0);
  if (next > static_cast<int>(eligible.size()) || next < 1) next = 1;
  general.ScrWriteInteger(store::kNextPicNo, next + 1);
  general.ScrWriteString(store::kLastWallpaperChange, FormatShortDate(today, format, names));
  WriteWallpaperBitmap(system, eligible[static_cast<std::size_t>(next - 1)]);
}

}  // namespace lumivane
