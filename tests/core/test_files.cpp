#include "core/test_files.h"

#include <algorithm>
#include <fstream>

namespace lumivane {

namespace fs = std::filesystem;

std::string Fixture(const std::string& name) { return std::string(LUMIVANE_FIXTURES) + "/" + name; }

std::string FixtureRoot() { return std::string(LUMIVANE_FIXTURES) + "/"; }

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  std::string data(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  in.read(data.data(), static_cast<std::streamsize>(data.size()));
  return data;
}

namespace {
std::uint32_t U32(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
  return v;
}
}  // namespace

Bitmap ReadBmp(const std::string& path) {
  const std::string file = ReadWholeFile(path);
  Bitmap b;
  if (file.size() < 54 || file.compare(0, 2, "BM") != 0) return b;
  const std::uint32_t offset = U32(file, 10);
  b.width = static_cast<std::int32_t>(U32(file, 18));
  b.height = static_cast<std::int32_t>(U32(file, 22));
  b.bits = static_cast<unsigned char>(file[28]);
  const std::uint32_t headerEnd = 14 + U32(file, 14);
  b.palette = file.substr(headerEnd, offset - headerEnd);
  const std::size_t stride = (static_cast<std::size_t>(b.width) * static_cast<std::size_t>(b.bits / 8) + 3) & ~std::size_t{3};
  b.pixels = file.substr(offset, stride * static_cast<std::size_t>(b.height));
  return b;
}

ScratchFolder::ScratchFolder() {
  static int serial = 0;
  path_ = fs::temp_directory_path() /
          ("lumivane-test-" + std::to_string(++serial) + "-" +
           std::to_string(reinterpret_cast<std::uintptr_t>(this)));
  fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

std::vector<std::string> ScratchFolder::Names() const {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(path_)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace lumivane
