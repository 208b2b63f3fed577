#include "picture/jpeg_bytes.h"

#include <cstring>

namespace lumivane {

std::size_t MemoryJpegBytes::ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t size) {
  if (offset >= size_) return 0;
  const std::size_t available = size_ - static_cast<std::size_t>(offset);
  const std::size_t n = size < available ? size : available;
  std::memcpy(out, data_ + offset, n);
  return n;
}

namespace {

bool Seek(std::FILE* file, std::uint64_t offset, int origin) {
#ifdef _WIN32
  return _fseeki64(file, static_cast<__int64>(offset), origin) == 0;
#else
  return fseeko(file, static_cast<off_t>(offset), origin) == 0;
#endif
}

std::int64_t Tell(std::FILE* file) {
#ifdef _WIN32
  return _ftelli64(file);
#else
  return ftello(file);
#endif
}

}  // namespace

std::size_t FileJpegBytes::ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t size) {
  // Reads that follow on from each other (the usual case) need no seek.
  if (offset != position_) {
    if (!Seek(file_, offset, SEEK_SET)) {
      position_ = ~std::uint64_t{0};
      return 0;
    }
  }
  const std::size_t n = std::fread(out, 1, size, file_);
  position_ = n == size ? offset + n : ~std::uint64_t{0};
  return n;
}

std::uint64_t FileJpegBytes::Size() {
  position_ = ~std::uint64_t{0};
  if (!Seek(file_, 0, SEEK_END)) return 0;
  const std::int64_t size = Tell(file_);
  return size < 0 ? 0 : static_cast<std::uint64_t>(size);
}

}  // namespace lumivane
