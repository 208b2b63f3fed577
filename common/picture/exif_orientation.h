// A JPEG picture's EXIF orientation (tag 0x0112 of the first IFD, see orientation.h), read with
// libexif from the picture's EXIF block: the first APP1 segment that begins "Exif\0\0" among
// the header segments before the first scan. Only the segments' four-byte heads and that one
// segment are read, so the cost does not grow with the picture. 1 (upright, the picture stays as
// it is stored) when there is no such block, when it is broken, when the tag is missing or not
// a number, and when its value is outside 1 to 8.
#pragma once

#include <cstddef>
#include <cstdint>

#include <libexif/exif-data.h>

#include "picture/jpeg_bytes.h"

namespace lumivane {

int ReadExifOrientation(JpegBytes& bytes);

// From an EXIF block: an APP1 segment's data, beginning "Exif\0\0".
int ExifBlockOrientation(const std::uint8_t* block, std::size_t size);

// From EXIF data that libexif has loaded.
int ExifDataOrientation(ExifData* data);

}  // namespace lumivane
