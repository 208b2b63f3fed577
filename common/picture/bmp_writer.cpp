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

bool BmpFileSink::Begin(const JpegFrame& frame) {
  if (frame.width <= 0 || frame.height <= 0) return false;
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
  padded_.assign(layout_.rowStride, '\0');
  return std::fwrite(header.data(), 1, header.size(), file_) == header.size();
}

bool BmpFileSink::Row(int y, const std::uint8_t* pixels) {
  const std::size_t bytes = static_cast<std::size_t>(frame_.width) * static_cast<std::size_t>(frame_.components);
  std::memcpy(padded_.data(), pixels, bytes);
  const std::uint64_t offset =
      layout_.pixelOffset + std::uint64_t{layout_.rowStride} * static_cast<std::uint64_t>(frame_.height - 1 - y);
  return std::fseek(file_, static_cast<long>(offset), SEEK_SET) == 0 &&
         std::fwrite(padded_.data(), 1, padded_.size(), file_) == padded_.size();
}

}  // namespace lumivane
