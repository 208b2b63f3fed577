#include "picture/bmp_writer.h"

#include <cstring>

namespace lumivane {

namespace {

void Put16(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

void Put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

constexpr std::uint32_t kFileHeader = 14;
constexpr std::uint32_t kInfoHeader = 40;
// Offsets beyond 2 GB would not survive the C library's file positions.
constexpr std::uint64_t kMaxFileSize = 0x7FFFFFFF;

}  // namespace

BmpLayout BmpLayoutFor(const JpegFrame& frame) {
  BmpLayout layout{};
  layout.paletteBytes = frame.components == 1 ? 256 * 4 : 0;
  const std::uint64_t rowBytes = static_cast<std::uint64_t>(frame.width) * (frame.components == 1 ? 1 : 3);
  const std::uint64_t stride = (rowBytes + 3) & ~std::uint64_t{3};
  layout.pixelOffset = kFileHeader + kInfoHeader + layout.paletteBytes;
  if (stride > UINT32_MAX) {
    // A row beyond 4 GB: no bitmap can hold it, and its stride would not fit its field.
    layout.rowStride = 0;
    layout.fileSize = UINT64_MAX;
    return layout;
  }
  layout.rowStride = static_cast<std::uint32_t>(stride);
  layout.fileSize = layout.pixelOffset + std::uint64_t{layout.rowStride} * static_cast<std::uint64_t>(frame.height);
  return layout;
}

bool BmpFileTarget::Begin(int width, int height, int components) {
  ok_ = false;
  if (width <= 0 || height <= 0 || (components != 1 && components != 3)) return false;
  const JpegFrame frame{width, height, components};
  frame_ = frame;
  layout_ = BmpLayoutFor(frame);
  if (layout_.fileSize > kMaxFileSize) return false;

  std::string header;
  header.reserve(layout_.pixelOffset);
  header += "BM";
  Put32(header, static_cast<std::uint32_t>(layout_.fileSize));
  Put32(header, 0);  // reserved
  Put32(header, layout_.pixelOffset);
  Put32(header, kInfoHeader);
  Put32(header, static_cast<std::uint32_t>(frame.width));
  Put32(header, static_cast<std::uint32_t>(frame.height));  // positive: bottom-up rows
  Put16(header, 1);                                          // planes
  Put16(header, frame.components == 1 ? 8 : 24);
  Put32(header, 0);  // BI_RGB
  Put32(header, static_cast<std::uint32_t>(layout_.fileSize - layout_.pixelOffset));
  Put32(header, 0);  // pixels per metre, x and y: not given
  Put32(header, 0);
  Put32(header, frame.components == 1 ? 256 : 0);  // colours used
  Put32(header, 0);                                // all important
  if (frame.components == 1) {
    for (int i = 0; i < 256; ++i) {
      const char g = static_cast<char>(i);
      header += {g, g, g, '\0'};
    }
  }
  // Memory that cannot be had throws (std::bad_alloc), which the decoder reports as such.
  row_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(components), '\0');
  if (std::fwrite(header.data(), 1, header.size(), file_) != header.size()) return false;
  // The file at its full size: the last byte (the top row's padding, or its last pixel) written
  // now, everything between reads as zeros until its row is written.
  const char zero = 0;
  ok_ = std::fseek(file_, static_cast<long>(layout_.fileSize - 1), SEEK_SET) == 0 &&
        std::fwrite(&zero, 1, 1, file_) == 1;
  return ok_;
}

std::uint8_t* BmpFileTarget::Row(int) { return reinterpret_cast<std::uint8_t*>(row_.data()); }

void BmpFileTarget::RowDone(int y) { Put(y, 0, reinterpret_cast<const std::uint8_t*>(row_.data()), row_.size()); }

bool BmpFileTarget::Put(int y, std::size_t at, const std::uint8_t* bytes, std::size_t size) {
  if (!ok_) return false;
  const std::uint64_t offset = layout_.pixelOffset +
                               std::uint64_t{layout_.rowStride} * static_cast<std::uint64_t>(frame_.height - 1 - y) + at;
  ok_ = std::fseek(file_, static_cast<long>(offset), SEEK_SET) == 0 && std::fwrite(bytes, 1, size, file_) == size;
  return ok_;
}

bool BmpFileSink::TurnsItself(int orientation) {
  turner_.Turn(orientation, target_);
  return true;
}

bool BmpFileSink::Begin(const JpegFrame& frame) {
  return frame.width > 0 && frame.height > 0 && turner_.Begin(frame.width, frame.height, frame.components);
}

bool BmpFileSink::Row(int y, const std::uint8_t* pixels) { return turner_.Take(y, pixels); }

}  // namespace lumivane
