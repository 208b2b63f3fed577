// The record of each imported set beside the catalogue.
#include <gtest/gtest.h>

#include "import/imported_sets.h"
#include "store/memory_registry.h"

namespace lumivane {
namespace {

// Checks that a set's record survives a round trip through a registry, that deleting it takes its
// key along, and that bad names, incomplete records and refused writes are reported as false. Each
// test builds its own MemoryRegistry, so none depends on another's keys. Paths put together from
// kKey look at the registry behind the functions' backs, so kKey must stay equal to the path they
// use.
const char kKey[] = "Software\\Morvanta\\Lumivane\\ImportedSets";

TEST(ImportedSets, ARecordIsWrittenReadAndDeletedWithItsKey) {
  MemoryRegistry registry;
  const ImportedSetRecord record{"D:\\Фото\\2024", true, "A. Berg", "Folders\\2"};
  ASSERT_TRUE(WriteImportedSet(registry, "Holidays", record));
  ASSERT_TRUE(WriteImportedSet(registry, "Other", ImportedSetRecord{"E:\\", false, "", "Folders\\1"}));
  const auto read = ReadImportedSet(registry, "holidays");  // names compare as the registry's do
  ASSERT_TRUE(read);
  EXPECT_EQ(read->folder, record.folder);
  EXPECT_TRUE(read->includeSubFolders);
  EXPECT_EQ(read->credits, record.credits);
  EXPECT_EQ(read->link, record.link);
  EXPECT_FALSE(ReadImportedSet(registry, "Other")->includeSubFolders);

  EXPECT_TRUE(DeleteImportedSet(registry, "Holidays"));
  EXPECT_FALSE(ReadImportedSet(registry, "Holidays"));
  // A failed read could also mean a key left behind without its folder, so the key itself is
  // looked for.
  EXPECT_FALSE(registry.KeyExists(std::string(kKey) + "\\Holidays"));
  EXPECT_TRUE(ReadImportedSet(registry, "Other"));
}

TEST(ImportedSets, InstalledSetsHaveNoRecordAndAskingLeavesNoKey) {
  MemoryRegistry registry;
  EXPECT_FALSE(ReadImportedSet(registry, "Grass, Leaves and Weather"));
  EXPECT_FALSE(registry.KeyExists(std::string(kKey) + "\\Grass, Leaves and Weather"));
  // A key without the folder is no record either.
  registry.Set(std::string(kKey) + "\\Half", "Credits", RegValue{RegKind::Sz, std::string("x\0", 2)});
  EXPECT_FALSE(ReadImportedSet(registry, "Half"));
}

TEST(ImportedSets, NamesThatAreNoSetNameTouchNothing) {
  MemoryRegistry registry;
  ASSERT_TRUE(WriteImportedSet(registry, "A", ImportedSetRecord{"C:\\a", false, "", "Folders\\1"}));
  // Joined to the parent path, an empty name would mean the parent key with every set in it, and
  // "A\\B" a key inside set A; the last check shows that A outlived these calls.
  for (const std::string name : {"", "A\\B", "\\"}) {
    EXPECT_FALSE(WriteImportedSet(registry, name, ImportedSetRecord{"C:\\x", false, "", "Folders\\9"})) << name;
    EXPECT_FALSE(DeleteImportedSet(registry, name)) << name;
    EXPECT_FALSE(ReadImportedSet(registry, name)) << name;
  }
  EXPECT_FALSE(WriteImportedSet(registry, "B", ImportedSetRecord{}));  // a record names its folder
  EXPECT_TRUE(ReadImportedSet(registry, "A"));
}

TEST(ImportedSets, AFailedWriteIsReported) {
  MemoryRegistry registry;
  // Name and record are both valid here, so only the registry's refusal can make the write fail.
  registry.SetReadOnly(std::string(kKey) + "\\Locked", true);
  EXPECT_FALSE(WriteImportedSet(registry, "Locked", ImportedSetRecord{"C:\\a", false, "", "Folders\\1"}));
}

}  // namespace
}  // namespace lumivane
