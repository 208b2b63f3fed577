// Splits a progressive JPEG into two streams that libjpeg can decode side by side: one with the
// DC scans and the first component's AC scans, one with the other components' AC scans. Each
// stream keeps every other segment (tables, frame header, restart interval, the end marker), so
// each is a JPEG of its own; decoded together, their coefficients are exactly the picture's.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "jpeg_bytes.h"

namespace lumivane {

struct JpegByteRange {
  std::uint64_t offset;
  std::uint64_t size;
};

struct JpegScanSplit {
  std::vector<JpegByteRange> first;   // the DC scans and the first component's AC scans
  std::vector<JpegByteRange> others;  // the other components' AC scans
};

// Splits only what it fully understands: a complete 8-bit progressive Huffman picture of two to
// four components whose scans follow a consistent progression that brings every coefficient of
// every component to full precision, ending at its end marker. Anything else (a baseline or
// arithmetic-coded picture, a truncated file, an unknown marker, a progression libjpeg would
// warn about) gives nothing, and the picture is decoded in one stream as it always is.
std::optional<JpegScanSplit> SplitScansByComponent(JpegBytes& bytes);

}  // namespace lumivane
