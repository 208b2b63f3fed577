// The JPEG scan splitter on raw bytes: it never reads outside the data, and what it splits is two
// streams that each start at the picture's start and end at its end marker, holding between them
// every byte of the picture up to that marker (what follows it is no part of the picture).
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "picture/jpeg_scan_split.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lumivane::MemoryJpegBytes bytes(data, size);
  const auto split = lumivane::SplitScansByComponent(bytes);
  if (!split) return 0;
  FUZZ_CHECK(split->scans >= 2);
  FUZZ_CHECK(!split->first.empty() && !split->others.empty());
  const std::uint64_t end = split->first.back().offset + split->first.back().size;
  FUZZ_CHECK(end <= size && end >= 4);
  FUZZ_CHECK(data[end - 2] == 0xFF && data[end - 1] == 0xD9);
  std::vector<std::uint8_t> held(end, 0);
  for (const auto* half : {&split->first, &split->others}) {
    FUZZ_CHECK(half->front().offset == 0);
    FUZZ_CHECK(half->back().offset + half->back().size == end);
    for (const auto& range : *half) {
      FUZZ_CHECK(range.size > 0 && range.offset + range.size <= end);
      for (std::uint64_t i = range.offset; i < range.offset + range.size; ++i) held[i] = 1;
    }
  }
  for (std::size_t i = 0; i < end; ++i) FUZZ_CHECK(held[i] == 1);
  return 0;
}
