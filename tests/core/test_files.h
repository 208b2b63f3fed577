// Files for tests: the JPEG fixtures, reading files and bitmaps, and a scratch folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace lumivane {

// A picture or reference bitmap made at build time (tests/fixtures).
std::string Fixture(const std::string& name);
// The fixture folder, ending with a separator: a "Root" for catalogues of fixture pictures.
std::string FixtureRoot();

std::string ReadWholeFile(const std::string& path);

struct Bitmap {
  std::int32_t width = 0;
  std::int32_t height = 0;
  int bits = 0;
  std::string palette;
  std::string pixels;  // bottom-up rows, padded to four bytes
};
// Reads a BMP file; width 0 when it is not one.
Bitmap ReadBmp(const std::string& path);

// Pixels as the decoder gives them: rows top row first, unpadded, blue-green-red or grey.
struct Pixels {
  int width = 0;
  int height = 0;
  int components = 0;
  std::string rows;
  bool operator==(const Pixels&) const = default;
};
// Reads a binary PNM file (P6 colour or P5 grey, maximum 255); width 0 when it is not one.
Pixels ReadPnm(const std::string& path);
// A 24-bit or 8-bit bitmap's pixels.
Pixels PixelsOf(const Bitmap& bitmap);

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  std::string Path() const { return path_.string(); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  std::vector<std::string> Names() const;  // sorted

 private:
  std::filesystem::path path_;
};

}  // namespace lumivane
