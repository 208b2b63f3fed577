// Reading an imported set's folder again: what the user kept, what is new, what has gone.
#include <gtest/gtest.h>

#include "import/image_set_import.h"
#include "import/picture_root.h"

namespace lumivane {
namespace {

struct RefreshCase {
  const char* what;
  std::vector<KeptPicture> current;
  std::vector<std::string> found;   // file parts, in the import's order
  std::string expected;             // file parts with their ticks, "a1 b0"
};

std::string Describe(const std::vector<RefreshedPicture>& merged) {
  std::string text;
  for (const RefreshedPicture& p : merged) {
    if (!text.empty()) text += ' ';
    text += p.picture.filePart + (p.enabled ? "1" : "0");
  }
  return text;
}

TEST(MergeRefresh, KeepsTheUsersOrderAndTicksDropsWhatVanishedAndAddsWhatIsNewTicked) {
  const RefreshCase cases[] = {
      {"nothing changed", {{"a", true}, {"b", false}}, {"a", "b"}, "a1 b0"},
      {"the user's order stays", {{"c", true}, {"a", false}, {"b", true}}, {"a", "b", "c"}, "c1 a0 b1"},
      {"vanished ones go", {{"c", true}, {"a", false}, {"b", true}}, {"b"}, "b1"},
      {"new ones follow in the import's order, ticked", {{"b", false}}, {"z", "b", "a"}, "b0 z1 a1"},
      {"file parts compare as file names do", {{"Folders\\1\\IMG", false}}, {"folders\\1\\img"}, "folders\\1\\img0"},
      {"a picture listed twice is kept once", {{"a", false}, {"a", true}}, {"a"}, "a0"},
      {"an empty set takes everything", {}, {"a", "b"}, "a1 b1"},
      {"an empty folder leaves nothing", {{"a", true}}, {}, ""},
  };
  for (const RefreshCase& c : cases) {
    std::vector<ImportedPicture> found;
    for (const std::string& filePart : c.found) found.push_back({"T " + filePart, "C", filePart});
    const std::vector<RefreshedPicture> merged = MergeRefresh(c.current, found);
    EXPECT_EQ(Describe(merged), c.expected) << c.what;
    // The titles and credits are the ones read now.
    for (const RefreshedPicture& p : merged) EXPECT_EQ(p.picture.title, "T " + p.picture.filePart) << c.what;
  }
}

// A reading that does not tell what the folder holds never replaces a set. On Windows a folder
// that a sleeping network drive, changed permissions or an offline cloud drive keeps from being
// listed makes FindFirstFileEx fail; a photo that cannot be opened or read fails CreateFile or
// ReadFile: the listing and the import give these readings then.
TEST(ReadingFault, AReadingThatCannotTellWhatTheFolderHoldsSaysWhy) {
  const auto reading = [](bool missing, std::vector<std::string> unlisted, std::vector<std::string> unreadable) {
    ImportResult result;
    result.folderMissing = missing;
    result.unlistedFolders = std::move(unlisted);
    result.unreadableFiles = std::move(unreadable);
    result.pictures.push_back(ImportedPicture{"a", "", "Folders\\1\\a"});
    return result;
  };
  const struct {
    ImportResult result;
    const char* fault;
  } cases[] = {
      {reading(false, {}, {}), ""},
      {reading(true, {}, {}), "The folder cannot be found."},
      {reading(false, {""}, {}), "The folder cannot be read."},
      {reading(false, {"2024\\June"}, {"x.jpg"}), "The folder \"2024\\June\" in it cannot be read."},
      {reading(false, {}, {"Beach.jpg"}), "The file \"Beach.jpg\" cannot be read."},
      {reading(false, {}, {"a.jpg", "b.jpg", "c.jpg"}), "3 files cannot be read, the first of them \"a.jpg\"."},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadingFault(c.result), c.fault);
}

TEST(ReadingSummary, CountsInTheSingularAndPluralAndNamesTheFilesPassedOver) {
  const auto reading = [](std::size_t photos, std::vector<std::string> passed) {
    ImportResult result;
    for (std::size_t i = 0; i < photos; ++i) result.pictures.push_back(ImportedPicture{"t", "", "p"});
    for (const std::string& name : passed) result.PassOver(name, "it cannot be read");
    return result;
  };
  const struct {
    ImportResult result;
    const char* summary;
    const char* details;  // the first two named
  } cases[] = {
      {reading(1, {}), "1 photo", ""},
      {reading(20, {}), "20 photos", ""},
      {reading(0, {"a.jpg"}), "0 photos, 1 file passed over (double-click here for its name)",
       "a.jpg: it cannot be read\n"},
      {reading(20, {"x\\a.jpg", "b.jpeg", "c.jpg"}),
       "20 photos, 3 files passed over (double-click here for their names)",
       "x\\a.jpg: it cannot be read\nb.jpeg: it cannot be read\n... and 1 file more\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadingSummary(c.result), c.summary);
    EXPECT_EQ(PassedOverDetails(c.result, 2), c.details);
  }
}

TEST(PictureRoot, FileLinksLieBesideTheirFolderLinkUnderTheSameNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"Folders\\1", "Linked\\1"}, {"folders\\27", "Linked\\27"}, {"Folders\\", ""},   {"Folders\\01", ""},
      {"Folders\\1\\..", ""},      {"Linked\\1", ""},             {"weather", ""},     {"", ""},
      {"Folders\\-1", ""},         {"Folders\\1234567890", ""},
  };
  for (const auto& [link, files] : cases) EXPECT_EQ(FileLinksFolder(link), files) << link;
}

}  // namespace
}  // namespace lumivane
