// The record of each set made from a folder, beside the catalogue:
// "Software\Morvanta\Lumivane\ImportedSets\" followed by the set's name, with "Folder" (text),
// "SubFolders" (flag), "Credits" (text) and "Link" (text, below the picture root). Sets without a
// record are the installed ones, which cannot be deleted or read again.
#pragma once

#include <optional>
#include <string>

#include "store/registry_backend.h"

namespace lumivane {

struct ImportedSetRecord {
  std::string folder;
  bool includeSubFolders = false;
  std::string credits;
  std::string link;
};

std::optional<ImportedSetRecord> ReadImportedSet(RegistryBackend& registry, const std::string& setName);
bool WriteImportedSet(RegistryBackend& registry, const std::string& setName, const ImportedSetRecord& record);
bool DeleteImportedSet(RegistryBackend& registry, const std::string& setName);

}  // namespace lumivane
