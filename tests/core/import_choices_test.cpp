// What reading a folder decides before it does something big: which files a cloud drive keeps
// online only (their reading would download them), when photos from another drive are copied,
// asked about or refused, and what the user is told. The attributes are the ones that Windows'
// cloud files give (OneDrive, iCloud, Dropbox); Wine keeps none of them, so the rule is tested here.
#include <gtest/gtest.h>

#include "import/copy_choice.h"
#include "import/import_question.h"
#include "import/online_only.h"

namespace lumivane {
namespace {

TEST(OnlineOnly, TheCloudDrivesMarksTellAFileWhoseBytesAreElsewhere) {
  const struct {
    const char* what;
    std::uint32_t attributes;
    bool onlineOnly;
  } cases[] = {
      {"a file of the disk", 0x20, false},
      {"read-only, hidden, compressed, not indexed", 0x20 | 0x1 | 0x2 | 0x800 | 0x2000, false},
      {"OneDrive, online only", 0x20 | 0x200 | 0x400 | 0x1000 | 0x400000, true},
      {"OneDrive, online only, newer", 0x20 | 0x200 | 0x400 | 0x400000, true},
      {"OneDrive, on this device", 0x20 | 0x200 | 0x400, false},
      {"OneDrive, always kept on this device", 0x20 | 0x200 | 0x400 | 0x80000, false},
      {"a pinned file not downloaded yet", 0x20 | 0x400 | 0x80000 | 0x400000, true},
      {"recalled on open (storage tiering)", 0x20 | 0x40000, true},
      {"offline (an archive's stub)", 0x20 | 0x1000, true},
  };
  for (const auto& c : cases) EXPECT_EQ(IsOnlineOnly(c.attributes), c.onlineOnly) << c.what;
}

TEST(CopyChoice, SmallCopiesAreMadeLargeOnesAskedAboutAndNoneThatDoesNotFit) {
  constexpr std::uint64_t MB = 1024 * 1024;
  constexpr std::uint64_t GB = 1024 * MB;
  const struct {
    std::uint64_t bytes;
    std::optional<std::uint64_t> free;
    CopyChoice choice;
  } cases[] = {
      {0, 0, CopyChoice::Copy},
      {3 * MB, 50 * GB, CopyChoice::Copy},
      {10 * MB, 50 * GB, CopyChoice::Copy},
      {10 * MB + 1, 50 * GB, CopyChoice::AskFirst},
      {4 * GB, 50 * GB, CopyChoice::AskFirst},
      {3 * MB, std::nullopt, CopyChoice::Copy},           // the drive cannot tell: the copy finds out
      {40 * MB, std::nullopt, CopyChoice::AskFirst},
      {1 * MB, 100 * MB, CopyChoice::DoesNotFit},          // the drive kept from filling up
      {1 * MB, 256 * MB + 1 * MB, CopyChoice::Copy},
      {1 * MB + 1, 256 * MB + 1 * MB, CopyChoice::DoesNotFit},
      {60 * GB, 50 * GB, CopyChoice::DoesNotFit},
      {~std::uint64_t{0}, 50 * GB, CopyChoice::DoesNotFit},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ChooseCopying(c.bytes, c.free), c.choice) << c.bytes << " bytes, " << c.free.value_or(0) << " free";
  }
}

TEST(ImportQuestion, SaysHowManyPhotosHowMuchAndWhatYesAndNoDo) {
  EXPECT_EQ(SizeText(0), "0 KB");
  EXPECT_EQ(SizeText(300), "1 KB");
  EXPECT_EQ(SizeText(850 * 1024), "850 KB");
  EXPECT_EQ(SizeText(12 * 1024 * 1024 + 400 * 1024), "12.4 MB");
  EXPECT_EQ(SizeText(3ull * 1024 * 1024 * 1024 + 100 * 1024 * 1024), "3.1 GB");
  EXPECT_EQ(SizeText(500ull * 1024 * 1024 * 1024), "500 GB");

  using Kind = ImportQuestion::Kind;
  const struct {
    ImportQuestion question;
    bool yesNo;
    std::vector<const char*> says;
  } cases[] = {
      {{Kind::DownloadOnlineOnly, 9980, 31ull << 30},
       true,
       {"9980 photos (31.0 GB) of this folder are kept online only", "downloads them",
        "Download and read them now?", "No leaves them out"}},
      {{Kind::DownloadOnlineOnly, 1, 2 << 20}, true, {"1 photo (2.0 MB) of this folder is kept online only", "it"}},
      {{Kind::CopyPhotos, 3, 45 << 20}, true, {"3 photos (45.0 MB) on another drive need a copy", "Copy them now?",
                                               "No leaves them out of the set", "without its pan"}},
      {{Kind::NoRoomForCopies, 2, 3ull << 30, 200 << 20},
       false,
       {"2 photos on another drive need a copy of 3.0 GB", "only 200 MB free", "Nothing is copied",
        "left out of the set"}},
  };
  for (const auto& c : cases) {
    const std::string text = QuestionText(c.question);
    EXPECT_EQ(IsYesNoQuestion(c.question), c.yesNo) << text;
    for (const char* part : c.says) EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  }
}

// A set read again keeps the pictures of photos that were not read (kept online only) as they
// are: they are not known to be gone.
TEST(OnlineOnly, PicturesOfPhotosNotReadStayInASetReadAgain) {
  const std::vector<ImportedPicture> current = {
      {"Dune", "Ann", "Folders\\1\\dune"},
      {"Wide", "Ann", "Linked\\1\\wide.jpg_"},
      {"Gone", "Ann", "Folders\\1\\gone"},
      {"Read", "Ann", "Folders\\1\\read"},
  };
  const std::vector<ImportedPicture> found = {{"Read now", "Bo", "Folders\\1\\read"}, {"New", "", "Folders\\1\\new"}};
  const std::vector<std::string> notRead = {"Folders\\1\\DUNE", "Linked\\1\\dune.jpg_", "Folders\\1\\wide",
                                            "Linked\\1\\wide.jpg_", "Folders\\1\\read", "Linked\\1\\read.jpg_"};
  const std::vector<ImportedPicture> merged = WithPicturesNotRead(found, current, notRead);
  std::vector<std::string> described;
  for (const ImportedPicture& p : merged) described.push_back(p.title + "=" + p.filePart);
  EXPECT_EQ(described, (std::vector<std::string>{"Read now=Folders\\1\\read", "New=Folders\\1\\new",
                                                 "Dune=Folders\\1\\dune", "Wide=Linked\\1\\wide.jpg_"}));
  EXPECT_EQ(WithPicturesNotRead(found, current, {}).size(), found.size());
}

}  // namespace
}  // namespace lumivane
