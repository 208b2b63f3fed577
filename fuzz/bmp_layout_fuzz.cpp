// The BMP writer's size arithmetic for any frame, and for small frames the file it writes: its
// size is the layout's, and every row lands inside it.
#include <cstdio>
#include <cstring>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "picture/bmp_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 9) return 0;
  std::int32_t width, height;
  std::memcpy(&width, data, 4);
  std::memcpy(&height, data + 4, 4);
  const int components = (data[8] & 1) ? 1 : 3;
  const lumivane::JpegFrame frame{width, height, components};

  if (width > 0 && height > 0) {
    const auto layout = lumivane::BmpLayoutFor(frame);
    const unsigned __int128 rowBytes = static_cast<unsigned __int128>(width) * static_cast<unsigned>(components);
    FUZZ_CHECK(layout.pixelOffset == 54 + layout.paletteBytes);
    if (rowBytes + 3 > UINT32_MAX) {
      FUZZ_CHECK(layout.rowStride == 0 && layout.fileSize == UINT64_MAX);
      return 0;
    }
    FUZZ_CHECK(layout.rowStride % 4 == 0);
    FUZZ_CHECK(layout.rowStride >= rowBytes && layout.rowStride < rowBytes + 4);
    FUZZ_CHECK(layout.paletteBytes == (components == 1 ? 1024u : 0u));
    FUZZ_CHECK(layout.pixelOffset == 54 + layout.paletteBytes);
    FUZZ_CHECK(static_cast<unsigned __int128>(layout.fileSize) ==
               layout.pixelOffset + static_cast<unsigned __int128>(layout.rowStride) * static_cast<unsigned>(height));
  }

  // Small frames are written for real.
  if (static_cast<std::int64_t>(width) * height > 4096 || width > 4096 || height > 4096) return 0;
  std::FILE* file = std::tmpfile();
  if (file == nullptr) return 0;
  lumivane::BmpFileSink sink(file);
  if (sink.Begin(frame)) {
    FUZZ_CHECK(width > 0 && height > 0);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(width) * static_cast<std::size_t>(components), 0x5A);
    // Rows in the order the input gives, some of them twice.
    for (std::size_t i = 9; i < size; ++i) FUZZ_CHECK(sink.Row(data[i] % height, row.data()));
    for (int y = 0; y < height; ++y) FUZZ_CHECK(sink.Row(y, row.data()));
    std::fflush(file);
    std::fseek(file, 0, SEEK_END);
    FUZZ_CHECK(static_cast<std::uint64_t>(std::ftell(file)) == lumivane::BmpLayoutFor(frame).fileSize);
  } else {
    FUZZ_CHECK(width <= 0 || height <= 0);
  }
  std::fclose(file);
  return 0;
}
