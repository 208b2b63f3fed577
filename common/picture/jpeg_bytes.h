// The bytes of a JPEG picture, read at any offset: from an open file or from memory. The
// decoder reads one picture through several of these at once, one per thread, each with its own
// position.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace lumivane {

class JpegBytes {
 public:
  virtual ~JpegBytes() = default;
  // Up to size bytes from offset into out; fewer at the end of the data or on a read error.
  virtual std::size_t ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t size) = 0;
  // How many bytes there are; 0 when that cannot be told.
  virtual std::uint64_t Size() = 0;
};

class MemoryJpegBytes : public JpegBytes {
 public:
  MemoryJpegBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::size_t ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t size) override;
  std::uint64_t Size() override { return size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

// Reads an open file, which stays the caller's; the file's position is this reader's to move.
class FileJpegBytes : public JpegBytes {
 public:
  explicit FileJpegBytes(std::FILE* file) : file_(file) {}
  std::size_t ReadAt(std::uint64_t offset, std::uint8_t* out, std::size_t size) override;
  std::uint64_t Size() override;

 private:
  std::FILE* file_;
  std::uint64_t position_ = ~std::uint64_t{0};  // where the file stands after the last read
};

}  // namespace lumivane
