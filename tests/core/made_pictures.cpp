#include "core/made_pictures.h"

#include <cstdio>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>

namespace lumivane {

namespace {
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
}  // namespace

int CheckerValue(int x, int y, int square) { return ((x / square) + (y / square)) % 2 == 0 ? 50 : 200; }

void WriteCheckerJpeg(const std::string& path, int width, int height, int square) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) throw std::runtime_error("cannot write " + path);
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr err{};
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, file.get());
  cinfo.image_width = static_cast<JDIMENSION>(width);
  cinfo.image_height = static_cast<JDIMENSION>(height);
  cinfo.input_components = 1;
  cinfo.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 90, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(width));
  while (cinfo.next_scanline < cinfo.image_height) {
    const int y = static_cast<int>(cinfo.next_scanline);
    if (y % square == 0 || y == 0) {
      for (int x = 0; x < width; ++x) row[static_cast<std::size_t>(x)] = static_cast<JSAMPLE>(CheckerValue(x, y, square));
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
}

void WriteUndecodableJpeg(const std::string& path, int width, int height) {
  std::vector<std::uint8_t> b = {0xFF, 0xD8, 0xFF, 0xDB, 0x00, 0x43, 0x00};
  b.insert(b.end(), 64, 1);  // a quantisation table of ones
  const std::uint8_t frame[] = {0xFF, 0xC0, 0x00, 0x0E, 0x08,
                                static_cast<std::uint8_t>(height >> 8), static_cast<std::uint8_t>(height),
                                static_cast<std::uint8_t>(width >> 8), static_cast<std::uint8_t>(width),
                                0x02, 0x01, 0x11, 0x00, 0x02, 0x11, 0x00};
  b.insert(b.end(), std::begin(frame), std::end(frame));
  // One DC and one AC table, each with a single one-bit code.
  for (std::uint8_t table : {std::uint8_t{0x00}, std::uint8_t{0x10}}) {
    const std::uint8_t head[] = {0xFF, 0xC4, 0x00, 0x14, table, 1};
    b.insert(b.end(), std::begin(head), std::end(head));
    b.insert(b.end(), 15, 0);
    b.push_back(0);
  }
  const std::uint8_t scan[] = {0xFF, 0xDA, 0x00, 0x0A, 0x02, 0x01, 0x00, 0x02, 0x00, 0x00, 0x3F, 0x00,
                               0x00, 0x00, 0x00, 0x00, 0xFF, 0xD9};
  b.insert(b.end(), std::begin(scan), std::end(scan));
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file || std::fwrite(b.data(), 1, b.size(), file.get()) != b.size()) throw std::runtime_error("cannot write " + path);
}

}  // namespace lumivane
