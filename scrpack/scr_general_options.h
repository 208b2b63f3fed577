// The pack's general screen-saver options, shared by every screen saver built on the pack, under
// HKEY_CURRENT_USER "Software\Microsoft\Windows\CurrentVersion\Screen Savers", read and written
// in this order: "Password Delay", "Mouse Threshold", "Mouse Corners", then "Mute Sound" and
// "Active Config" only where the control component allows muting and active configuration.
// Reading creates absent values with their defaults.
#pragma once

#include <string>

#include "store/registry_backend.h"

namespace lumivane {

struct TScrGeneralOptions {
  static constexpr const char* kKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Screen Savers";

  // How far the mouse may move, in pixels, before the full-screen saver closes.
  int MouseThreshold = 10;
  // Seconds after the start during which no password is asked (the system asks, if anyone).
  int PasswordDelay = 15;
  // Hot corners, one character per corner (top left, top right, bottom right, bottom left):
  // "-" none, "Y" start now, "N" never start.
  std::string MouseCorners = "----";
  // On and off whatever is stored while they are not allowed.
  bool MuteSound = true;
  bool ActiveConfig = false;

  bool operator==(const TScrGeneralOptions&) const = default;

  void Read(RegistryBackend& registry);
  void Write(RegistryBackend& registry) const;
};

}  // namespace lumivane
