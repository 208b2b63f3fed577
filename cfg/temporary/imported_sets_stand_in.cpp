// Stand-in for import/imported_sets.cpp (see README.md here).
#include "import/imported_sets.h"

#include "cfg/temporary/delete_store_key.h"
#include "store/scr_registry.h"

namespace lumivane {

namespace {
std::string RecordKey(const std::string& setName) { return "Software\\Morvanta\\Lumivane\\ImportedSets\\" + setName; }
}  // namespace

std::optional<ImportedSetRecord> ReadImportedSet(RegistryBackend& registry, const std::string& setName) {
  TScrRegistry key(registry, RecordKey(setName));
  const auto folder = key.ReadStringIfPresent("Folder");
  if (!folder) return std::nullopt;
  ImportedSetRecord record;
  record.folder = *folder;
  record.includeSubFolders = key.ScrReadInteger("SubFolders", 0) != 0;
  record.credits = key.ReadStringIfPresent("Credits").value_or("");
  record.link = key.ReadStringIfPresent("Link").value_or("");
  return record;
}

bool WriteImportedSet(RegistryBackend& registry, const std::string& setName, const ImportedSetRecord& record) {
  auto key = registry.CreateKey(RecordKey(setName));
  return key && key->WriteSz("Folder", record.folder) && key->WriteDWord("SubFolders", record.includeSubFolders ? 1 : 0) &&
         key->WriteSz("Credits", record.credits) && key->WriteSz("Link", record.link);
}

bool DeleteImportedSet(RegistryBackend& registry, const std::string& setName) {
  return DeleteStoreKey(registry, RecordKey(setName));
}

}  // namespace lumivane
