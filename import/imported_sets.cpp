/*
 * Keeps one registry key per imported set, named by the set, and reads, writes or deletes it
 * through the backend passed in. Each operation checks the name first, then builds the key path
 * with RecordKey. The folder text decides whether a record exists: reading gives nothing without
 * it, and writing refuses a record that lacks it.
 */
#include "import/imported_sets.h"

#include <cstring>

namespace lumivane {

namespace {

constexpr const char* kImportedSetsKey = "Software\\Morvanta\\Lumivane\\ImportedSets";
constexpr const char* kFolder = "Folder";
constexpr const char* kSubFolders = "SubFolders";
constexpr const char* kCredits = "Credits";
constexpr const char* kLink = "Link";

// A set's name is the last part of its key: one that is empty or holds a backslash names no set.
bool IsSetName(const std::string& name) {
  // An empty name would address the parent of all the records, and a backslash would reach a
  // deeper key, which matters most when deleting.
  return !name.empty() && name.find('\\') == std::string::npos;
}

std::string RecordKey(const std::string& setName) { return std::string(kImportedSetsKey) + "\\" + setName; }

std::string Text(RegistryKey& key, const char* name) {
  const std::optional<RegValue> value = key.Read(name);
  if (!value || (value->kind != RegKind::Sz && value->kind != RegKind::ExpandSz)) return {};
  // Cuts at the first null, so a stored terminator does not end up in the string.
  return value->data.substr(0, value->data.find('\0'));
}

bool Flag(RegistryKey& key, const char* name) {
  const std::optional<RegValue> value = key.Read(name);
  if (!value || value->kind != RegKind::DWord || value->data.size() < 4) return false;
  std::uint32_t number = 0;
  // Copied rather than cast, since the string's bytes need not be aligned for a 32-bit number.
  std::memcpy(&number, value->data.data(), 4);
  return number != 0;
}

}  // namespace

std::optional<ImportedSetRecord> ReadImportedSet(RegistryBackend& registry, const std::string& setName) {
  if (!IsSetName(setName)) return std::nullopt;
  std::optional<ImportedSetRecord> record;
  bool empty = false;
  {
    std::unique_ptr<RegistryKey> key = registry.CreateKey(RecordKey(setName));
    if (!key) return std::nullopt;
    // A set without the folder it was made from is not an imported one.
    ImportedSetRecord read;
    read.folder = Text(*key, kFolder);
    if (!read.folder.empty()) {
      read.includeSubFolders = Flag(*key, kSubFolders);
      read.credits = Text(*key, kCredits);
      read.link = Text(*key, kLink);
      record = read;
    }
    // An unknown count does not compare equal to 0, so the key is then kept, as is one holding
    // other values but no folder.
    empty = key->ValueCount() == std::optional<std::uint32_t>(0);
  }
  // Asking about an installed set leaves no empty key behind.
  if (empty) registry.DeleteKey(RecordKey(setName));
  return record;
}

bool WriteImportedSet(RegistryBackend& registry, const std::string& setName, const ImportedSetRecord& record) {
  if (!IsSetName(setName) || record.folder.empty()) return false;
  std::unique_ptr<RegistryKey> key = registry.CreateKey(RecordKey(setName));
  if (!key) return false;
  // Stops at the first value that fails; those written before it stay.
  return key->WriteSz(kFolder, record.folder) && key->WriteDWord(kSubFolders, record.includeSubFolders ? 1 : 0) &&
         key->WriteSz(kCredits, record.credits) && key->WriteSz(kLink, record.link);
}

bool DeleteImportedSet(RegistryBackend& registry, const std::string& setName) {
  if (!IsSetName(setName)) return false;
  return registry.DeleteKey(RecordKey(setName));
}

}  // namespace lumivane
