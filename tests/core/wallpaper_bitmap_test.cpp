#include "picture/wallpaper_bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/jpeg_memory_limit.h"
#include "core/test_files.h"
#include "picture/bmp_writer.h"
#include "picture/folders.h"
#include "picture/temporary_file.h"
#include "store/fake_system_settings.h"

namespace lumivane {
namespace {

TEST(TemporaryFile, OnlyOurOwnTemporariesAreLeftovers) {
  struct Case {
    const char* file;
    bool ours;
  } const cases[] = {
      {"Lumivane.bmp.123.tmp", true},   {"Lumivane.bmp.0.tmp", true},
      {"LUMIVANE.BMP.42.TMP", true},    {"Lumivane.bmp.tmp", false},
      {"Lumivane.bmp..tmp", false},     {"Lumivane.bmp.12a.tmp", false},
      {"Lumivane.bmp.12.tmp.x", false}, {"Other.bmp.12.tmp", false},
      {"Lumivane.bmp", false},          {"XLumivane.bmp.1.tmp", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsTemporaryOf(c.file, "Lumivane.bmp"), c.ours) << c.file;
  EXPECT_TRUE(IsTemporaryOf(SplitPath(TemporaryNameBeside("C:\\w\\Lumivane.bmp")).name, "Lumivane.bmp"));
}

TEST(TemporaryFile, PathSplitsAtItsLastSeparator) {
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
  } const cases[] = {{"C:\\windows\\Lumivane.bmp", "C:\\windows", "Lumivane.bmp"},
                     {"/tmp/a/b.bmp", "/tmp/a", "b.bmp"},
                     {"\\Lumivane.bmp", "", "Lumivane.bmp"},
                     {"Lumivane.bmp", "", "Lumivane.bmp"}};
  for (const Case& c : cases) {
    EXPECT_EQ(SplitPath(c.path).folder, c.folder) << c.path;
    EXPECT_EQ(SplitPath(c.path).name, c.name) << c.path;
  }
}

TEST(JpegToBitmap, LeftoversOfKilledWritesGoBeforeTheNextWrite) {
  ScratchFolder folder;
  const std::vector<std::string> leftovers{"Lumivane.bmp.123.tmp", "Lumivane.bmp.4000000000.tmp"};
  const std::vector<std::string> foreign{"Lumivane.bmp.notes.tmp", "Lumivane.bmp.tmp", "Other.bmp.7.tmp"};
  for (const auto& name : leftovers) std::ofstream(folder.File(name)) << "half a bitmap";
  for (const auto& name : foreign) std::ofstream(folder.File(name)) << "someone else's";
  const std::string bitmap = folder.File("Lumivane.bmp");
  ASSERT_TRUE(SaveJpegAsBitmap(Fixture("grey.jpg"), bitmap));
  std::vector<std::string> expected = foreign;
  expected.push_back("Lumivane.bmp");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(folder.Names(), expected);
  // A failed write cleans up as well, and leaves nothing of its own.
  std::ofstream(folder.File("Lumivane.bmp.55.tmp")) << "half a bitmap";
  EXPECT_FALSE(SaveJpegAsBitmap(Fixture("not_a_jpeg.jpg"), bitmap));
  EXPECT_EQ(folder.Names(), expected);
  EXPECT_EQ(ReadBmp(bitmap).bits, 8);
}

TEST(JpegToBitmap, PathWithoutAFolderIsAFailedWrite) {
  for (const std::string& path : {std::string(), std::string("\\Lumivane.bmp"), std::string("Lumivane.bmp")}) {
    EXPECT_EQ(SaveJpegAsBitmapAt(Fixture("grey.jpg"), path), BitmapSave::PlaceUnwritable) << path;
    EXPECT_FALSE(std::filesystem::exists(path)) << path;
  }
  // An unknown Windows directory and no folder of the user's: nothing written, nothing named.
  EXPECT_EQ(WallpaperBitmapPath(""), "");
  FakeSystemSettings system;
  system.windowsDirectory = "";
  EXPECT_EQ(WriteWallpaperBitmap(system, Fixture("grey.jpg")), "");
  EXPECT_FALSE(std::filesystem::exists("Lumivane.bmp"));
  EXPECT_EQ(system.deskWallpaperCalls, 0);
}

// Where the bitmap goes: the Windows directory while it can be written and no bitmap of the
// user's own is in use; otherwise the user's own place. The desktop names what was written.
// A photo in a folder named in other scripts decodes, and its bitmap is written there and
// replaces the one before it: the file calls take UTF-8 paths, on Windows too.
TEST(JpegToBitmap, PathsInOtherScriptsAreReadAndWritten) {
  ScratchFolder folder;
  const std::filesystem::path place = std::filesystem::path(folder.Path()) / std::filesystem::path(u8"Фото 长城");
  ASSERT_TRUE(std::filesystem::create_directory(place));
  std::filesystem::copy_file(Fixture("colour.jpg"), place / std::filesystem::path(u8"Закат 🌅.jpg"));
  const std::string separator(1, static_cast<char>(std::filesystem::path::preferred_separator));
  const std::string photo = folder.Path() + separator + "Фото 长城" + separator + "Закат 🌅.jpg";
  const std::string bitmap = folder.Path() + separator + "Фото 长城" + separator + "Lumivane.bmp";
  ASSERT_TRUE(FileExists(photo));
  for (int write = 0; write < 2; ++write) {
    ASSERT_TRUE(SaveJpegAsBitmap(photo, bitmap));
    const std::string copy = folder.File("copy" + std::to_string(write) + ".bmp");
    std::filesystem::copy_file(place / "Lumivane.bmp", copy);
    const Bitmap written = ReadBmp(copy);
    const Bitmap reference = ReadBmp(Fixture("colour.ref.bmp"));
    EXPECT_EQ(written.width, reference.width);
    EXPECT_TRUE(written.pixels == reference.pixels);
  }
  // The bitmap and the photo, and no temporary left beside them.
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(place)) {
    const std::u8string name = entry.path().filename().u8string();
    names.emplace_back(name.begin(), name.end());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Lumivane.bmp", "Закат 🌅.jpg"}));
}

TEST(WallpaperPlace, WindowsDirectoryUnlessUnwritableOrTheUsersOwnIsInUse) {
  enum Place { kNone, kWindows, kUser };
  struct Case {
    const char* name;
    bool windowsWritable;
    bool userBitmapBefore;
    bool localAppData;
    const char* picture;
    Place written;
  } const cases[] = {
      {"writable Windows directory", true, false, true, "grey.jpg", kWindows},
      {"unwritable Windows directory", false, false, true, "grey.jpg", kUser},
      {"the user's own already in use", true, true, true, "grey.jpg", kUser},
      {"a picture that is no JPEG goes nowhere", false, false, true, "not_a_jpeg.jpg", kNone},
      {"unwritable and no user folder", false, false, false, "grey.jpg", kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder folder;
    FakeSystemSettings system;
    // A Windows directory below a folder that does not exist cannot take a file.
    system.windowsDirectory = folder.File(c.windowsWritable ? "windows" : "missing/windows");
    if (c.windowsWritable) std::filesystem::create_directories(system.windowsDirectory);
    if (c.localAppData) system.localAppDataDirectory = folder.File("local");
    const std::string windows = WallpaperBitmapPath(system.windowsDirectory);
    const std::string user = UserWallpaperBitmapPath(system.localAppDataDirectory);
    if (c.userBitmapBefore) {
      ASSERT_TRUE(MakeFolders(SplitPath(user).folder));
      ASSERT_TRUE(SaveJpegAsBitmap(Fixture("colour.jpg"), user));
    }
    const std::string expected = c.written == kWindows ? windows : c.written == kUser ? user : "";

    EXPECT_EQ(WriteWallpaperBitmap(system, Fixture(c.picture)), expected);

    EXPECT_EQ(system.deskWallpaper, expected);
    EXPECT_EQ(system.deskWallpaperCalls, c.written == kNone ? 0 : 1);
    if (c.written != kNone) EXPECT_EQ(ReadBmp(expected).bits, 8);  // grey.jpg, whole
    if (c.written == kUser) EXPECT_FALSE(FileExists(windows));
    if (c.written == kWindows) EXPECT_FALSE(FileExists(user));
    EXPECT_EQ(WallpaperBitmapInUse(system), c.written == kUser || c.userBitmapBefore ? user : windows);
  }
  EXPECT_EQ(UserWallpaperBitmapPath("C:\\Users\\Ana\\AppData\\Local"),
            "C:\\Users\\Ana\\AppData\\Local\\Morvanta\\Lumivane\\Lumivane.bmp");
  EXPECT_EQ(UserWallpaperBitmapPath(""), "");
}

// When the memory to decode the picture cannot be had, the bitmap in use stays byte for byte,
// nothing is left beside it, the desktop is not touched, the user's place is not tried (memory is
// not the place's fault), and the caller learns why.
TEST(WallpaperPlace, MemoryThatCannotBeHadLeavesTheWallpaperAsItWas) {
  ScratchFolder folder;
  FakeSystemSettings system;
  system.windowsDirectory = folder.File("windows");
  system.localAppDataDirectory = folder.File("local");
  std::filesystem::create_directories(system.windowsDirectory);
  const std::string windows = WallpaperBitmapPath(system.windowsDirectory);
  ASSERT_EQ(WriteWallpaperBitmap(system, Fixture("colour.jpg")), windows);
  const std::string before = ReadWholeFile(windows);
  // The temporaries beside the bitmap (in the folder that holds the file, also where "\\" is no
  // separator).
  const auto temporaries = [&] {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(windows).parent_path())) {
      count += entry.path().extension() == ".tmp" ? 1 : 0;
    }
    return count;
  };
  {
    const JpegMemoryLimit limit("1");
    for (const char* picture : {"photo_flower.jpg", "progressive_grey.jpg"}) {
      SCOPED_TRACE(picture);
      EXPECT_EQ(SaveJpegAsBitmapAt(Fixture(picture), windows), BitmapSave::OutOfMemory);
      BitmapSave outcome = BitmapSave::Saved;
      EXPECT_EQ(WriteWallpaperBitmap(system, Fixture(picture), &outcome), "");
      EXPECT_EQ(outcome, BitmapSave::OutOfMemory);
      EXPECT_EQ(ReadWholeFile(windows), before);
      EXPECT_EQ(system.deskWallpaperCalls, 1);
      EXPECT_EQ(std::filesystem::path(system.deskWallpaper), std::filesystem::path(windows));
      EXPECT_EQ(temporaries(), 0);
      EXPECT_FALSE(std::filesystem::exists(system.localAppDataDirectory));
    }
    // Other outcomes are told too; a baseline picture needs no whole-picture arrays.
    BitmapSave outcome = BitmapSave::Saved;
    EXPECT_EQ(WriteWallpaperBitmap(system, Fixture("not_a_jpeg.jpg"), &outcome), "");
    EXPECT_EQ(outcome, BitmapSave::PictureUnusable);
    EXPECT_EQ(WriteWallpaperBitmap(system, Fixture("grey.jpg"), &outcome), windows);
    EXPECT_EQ(outcome, BitmapSave::Saved);
  }
  EXPECT_EQ(WriteWallpaperBitmap(system, Fixture("photo_flower.jpg")), windows);
  EXPECT_EQ(ReadBmp(windows).width, ReadBmp(Fixture("photo_flower.ref.bmp")).width);
}

// A row of more than 4 GB once had its stride cut to 32 bits: a width of 1,431,655,766 colour
// pixels gave a stride of 4 bytes, a small file, and rows copied far beyond their buffer.
TEST(BmpWriter, RowBeyond4GbIsNoBitmap) {
  struct Case {
    JpegFrame frame;
    bool fits;
  } const cases[] = {
      {{1431655766, 2, 3}, false}, {{0x7FFFFFFF, 0x7FFFFFFF, 3}, false}, {{0x7FFFFFFF, 1, 1}, true},
      {{65535, 65535, 3}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame.width);
    const BmpLayout layout = BmpLayoutFor(c.frame);
    if (c.fits) {
      EXPECT_EQ(layout.rowStride % 4, 0u);
      EXPECT_GE(layout.rowStride, static_cast<std::uint64_t>(c.frame.width) * static_cast<std::uint64_t>(c.frame.components));
    } else {
      EXPECT_EQ(layout.fileSize, UINT64_MAX);
    }
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    BmpFileSink sink(file);
    EXPECT_FALSE(sink.Begin(c.frame));  // all beyond 2 GB
    std::fclose(file);
  }
}

}  // namespace
}  // namespace lumivane
