#include "core/test_files.h"

#include <algorithm>
#include <cctype>
#include <utility>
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

Pixels ReadPnm(const std::string& path) {
  const std::string file = ReadWholeFile(path);
  Pixels p;
  if (file.size() < 2 || file[0] != 'P' || (file[1] != '5' && file[1] != '6')) return p;
  // Three numbers (width, height, maximum), each after white space or comment lines, then one
  // white-space character before the samples.
  std::size_t at = 2;
  int numbers[3] = {};
  for (int& n : numbers) {
    while (at < file.size() && (std::isspace(static_cast<unsigned char>(file[at])) || file[at] == '#')) {
      if (file[at] == '#') at = file.find('\n', at);
      if (at == std::string::npos) return p;
      ++at;
    }
    while (at < file.size() && std::isdigit(static_cast<unsigned char>(file[at]))) n = n * 10 + (file[at++] - '0');
  }
  ++at;
  const int components = file[1] == '6' ? 3 : 1;
  const std::size_t size =
      static_cast<std::size_t>(numbers[0]) * static_cast<std::size_t>(numbers[1]) * static_cast<std::size_t>(components);
  if (numbers[2] != 255 || at + size > file.size()) return p;
  p.width = numbers[0];
  p.height = numbers[1];
  p.components = components;
  p.rows = file.substr(at, size);
  if (components == 3) {
    for (std::size_t i = 0; i < size; i += 3) std::swap(p.rows[i], p.rows[i + 2]);
  }
  return p;
}

Pixels PixelsOf(const Bitmap& bitmap) {
  Pixels p;
  p.width = bitmap.width;
  p.height = bitmap.height;
  p.components = bitmap.bits / 8;
  const std::size_t rowBytes = static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.components);
  const std::size_t stride = (rowBytes + 3) & ~std::size_t{3};
  for (int y = p.height - 1; y >= 0; --y) p.rows.append(bitmap.pixels, static_cast<std::size_t>(y) * stride, rowBytes);
  return p;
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
