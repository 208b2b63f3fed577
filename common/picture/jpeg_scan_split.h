// Splits a progressive JPEG into two streams that libjpeg can decode side by side: one with the
// first component's AC scans and then the DC scans, one with the other components' AC scans.
// Each stream keeps every other segment (tables, frame header, restart interval, the end
// marker), so each is a JPEG of its own; decoded together, their coefficients are exactly the
// picture's. The DC scans, which touch every component, come last in the first stream, so that
// the other components' coefficients are complete before the first decoder reaches them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "picture/jpeg_bytes.h"

namespace lumivane {

struct JpegByteRange {
  std::uint64_t offset;
  std::uint64_t size;
};

struct JpegScanSplit {
  std::vector<JpegByteRange> first;   // the first component's AC scans, then the DC scans
  std::vector<JpegByteRange> others;  // the other components' AC scans
  // No AC scan at all, the DC scans last: a JPEG of the DC coefficients alone, which is all that
  // a decode at an eighth of the size reads of a component that it scales by eight.
  std::vector<JpegByteRange> dcOnly;
  int scans = 0;                      // how many scans the picture has
};

// Splits only what it fully understands: a complete 8-bit progressive Huffman picture of two to
// four components whose scans follow a consistent progression that brings every coefficient of
// every component to full precision, ending at its end marker, and whose quantization tables
// and DC Huffman tables are all set before its first scan (so that the DC scans read the same
// tables at the end; each takes the restart interval it had along). Anything else (a baseline or arithmetic-coded picture, a
// truncated file, an unknown marker, a progression libjpeg would warn about, an application
// segment after the first scan) gives nothing, and the picture is decoded in one stream as it
// always is. An application segment is refused after the first scan because libjpeg takes the
// picture's colour space from the JFIF and Adobe segments before the first scan: the first half
// starts with a later scan, and such a segment would come before it and change its colours.
std::optional<JpegScanSplit> SplitScansByComponent(JpegBytes& bytes);

}  // namespace lumivane
