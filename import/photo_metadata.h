// What a photo says about itself, read from its JPEG header segments alone (EXIF through libexif,
// XMP through expat). Reading stops at the first scan, so its cost does not grow with the
// picture's pixel size, and no pixel is decoded.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "picture/jpeg_bytes.h"

namespace lumivane {

struct PhotoMetadata {
  int width = 0;        // as stored in the frame header, before the orientation is applied
  int height = 0;
  int orientation = 1;  // the EXIF orientation 1..8; 1 when absent or out of range
  // UTF-8 texts, each cut to a sane length; empty when the photo has none.
  std::string title;      // XPTitle, else ImageDescription, else XMP dc:title
  std::string artist;     // EXIF Artist, else XMP dc:creator
  std::string copyright;  // EXIF Copyright, else XMP dc:rights
  std::string taken;      // DateTimeOriginal as "YYYY:MM:DD HH:MM:SS", else empty
  std::uint64_t bytesRead = 0;  // how much of the file the reading took
};

// Nothing for a file that is not a JPEG, or whose segments up to its first scan are broken (a
// length that runs past the end or into what is not a marker, no frame header, a second one):
// such a file has no picture to show. A broken EXIF block or XMP packet alone is passed over and
// the rest is still read; an XMP packet that declares a document type is refused. Only the
// standard XMP packet is read (at most one segment, 64 KB), never the extended one that holds
// what did not fit; texts are cut at a few kilobytes, on a character boundary; bytes that are not
// UTF-8 in an ASCII tag are read as Latin-1.
std::optional<PhotoMetadata> ReadPhotoMetadata(JpegBytes& bytes);

}  // namespace lumivane
