// Where the suite keeps its state below HKEY_CURRENT_USER: keys, value names and defaults.
#pragma once

#include <string>

namespace lumivane::store {

inline constexpr const char* kGeneralKey = "Software\\Morvanta\\Lumivane\\General";
inline constexpr const char* kImageSetsKey = "Software\\Morvanta\\Lumivane\\ImageSets";
inline constexpr const char* kDesktopKey = "Control Panel\\desktop";

// The key of one image set: the catalogue key, a backslash and the set's name.
inline std::string ImageSetKey(const std::string& setName) {
  return std::string(kImageSetsKey) + "\\" + setName;
}

// General values.
inline constexpr const char* kRoot = "Root";
inline constexpr const char* kCurrentImageSet = "CurrentImageSet";
inline constexpr const char* kPanSpeed = "PanSpeed";
inline constexpr const char* kImageSpeed = "ImageSpeed";
inline constexpr const char* kWallpaperDelay = "WallpaperDelay";
inline constexpr const char* kStretchScr = "StretchScr";
inline constexpr const char* kShowCaptions = "ShowCaptions";
inline constexpr const char* kAllMonitors = "AllMonitors";
inline constexpr const char* kVirgin = "Virgin";
inline constexpr const char* kLastWallpaperChange = "LastWallpaperChange";
inline constexpr const char* kNextPicNo = "NextPicNo";
inline constexpr const char* kLastWallpaperChangeDefault = "01/01/2000";

// Catalogue and set keys: "count" and the entries "1" to count.
inline constexpr const char* kCount = "count";
inline std::string EntryName(int number) { return std::to_string(number); }

// "Control Panel\desktop".
inline constexpr const char* kWallpaperStyle = "WallpaperStyle";
// The system's screen saver on Windows NT and later: the full path of its file (REG_SZ).
inline constexpr const char* kScreenSaverValue = "SCRNSAVE.EXE";

// The administrator's policies for the desktop, which take precedence over the user's own values:
// "SCRNSAVE.EXE" fixes the screen saver (a file name in the system folder, or a full path), and
// "ScreenSaveActive" "0" turns screen savers off. The suite only reads them.
inline constexpr const char* kDesktopPolicyKey = "Software\\Policies\\Microsoft\\Windows\\Control Panel\\Desktop";
inline constexpr const char* kScreenSaveActive = "ScreenSaveActive";

// System files and values named by the suite.
inline constexpr const char* kScreenSaverFile = "Lumivane.scr";
inline constexpr const char* kWallpaperBitmapFile = "Lumivane.bmp";
inline constexpr const char* kNoWallpaper = "(None)";

}  // namespace lumivane::store
