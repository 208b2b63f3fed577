// JPEG decoding with libjpeg-turbo at full size: best-quality DCT, fancy upsampling, block
// smoothing. Colour pictures come out as BGR rows, grey-scale pictures as grey rows, CMYK and
// YCCK pictures converted to BGR. Every picture comes out upright, turned as its EXIF orientation
// says (exif_orientation.h, upright_sink.h): its size, its scale and its rows are those of the
// picture as it is meant to be seen. A picture without one goes straight to the sink. Every libjpeg error ends the decode cleanly; warnings (such as
// a premature end of the data) keep what was decoded, the rest of the picture filled in by
// libjpeg. A decode for which memory runs out ends as cleanly, and says so (JpegResult::OutOfMemory):
// libjpeg's own allocations, those of its whole-picture arrays beyond its memory limit (the
// JPEGMEM environment variable, when set; libjpeg has no backing store here), and the sink's
// (std::bad_alloc from its Begin or Row). A picture whose header announces more pixels than the budget is refused before any
// pixel memory is allocated, and one with more scans than the scan limit is given up (libjpeg
// goes over every block of a progressive picture once per scan, so a small file with thousands
// of empty scans would keep a decode busy for minutes).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lumivane {

// 100 million pixels (10000 x 10000, a 12000 x 8000 panorama): the decoder and a whole-picture
// copy stay well inside a 32-bit program's 2 GB address space.
inline constexpr std::uint64_t kMaxJpegPixels = 100'000'000;

// Ordinary progressive pictures have about 10 scans (libjpeg's own progression 10 for colour, 6
// for grey, 18 for four components); the most elaborate scan scripts of jpegtran stay far below
// 100. With the pixel budget this bounds a decode to 100 passes over 100 million pixels at most.
inline constexpr int kMaxJpegScans = 100;

// When a big progressive picture is read in two halves side by side (see jpeg_decoder.cpp).
enum class JpegSplit {
  Auto,    // when it pays: enough bytes of other components' scans, two hardware threads
  Force,   // whenever the picture splits cleanly, whatever its size and the machine
  Forbid,  // never; nor are any of its scans left out (see JpegDecodeOptions::wasDcOnly)
};

// A second thread and decoder cost a few milliseconds, which only other components' scans of
// about a megabyte or more win back (a 1920 x 1080 picture's hold a few hundred kilobytes; a
// 3840 x 2160 photograph's two megabytes).
inline constexpr std::uint64_t kMinOtherScanBytes = 1024 * 1024;
// The second decoder's arrays take address space beside the first one's, so 32-bit programs
// split only pictures that leave room for them.
inline constexpr std::uint64_t kMaxSplitPixels = sizeof(void*) >= 8 ? kMaxJpegPixels : 40'000'000;

// How a decode goes; the defaults are the programs' own.
struct JpegDecodeOptions {
  std::uint64_t maxPixels = kMaxJpegPixels;
  int maxScans = kMaxJpegScans;
  JpegSplit split = JpegSplit::Auto;
  std::uint64_t minOtherScanBytes = kMinOtherScanBytes;  // Auto only
  unsigned minHardwareThreads = 2;                       // Auto only
  std::uint64_t maxSplitPixels = kMaxSplitPixels;        // Auto and Force
  // When given, set to whether the picture was read in two halves.
  bool* wasSplit = nullptr;
  // When given, set to whether only the picture's DC scans were read (see jpeg_decoder.cpp).
  bool* wasDcOnly = nullptr;
};

struct JpegFrame {
  int width = 0;
  int height = 0;
  int components = 0;  // 3: BGR, 1: grey
};

// The picture's full size and kind, read from its header alone; nothing when the file cannot be
// opened, is not a JPEG or is beyond the pixel budget.
std::optional<JpegFrame> ReadJpegFrame(const std::string& path, std::uint64_t maxPixels = kMaxJpegPixels);

// The largest of 1, 2, 4 and 8 that still decodes width x height to at least the wanted size.
int LargestScaleDenominator(int width, int height, int wantedWidth, int wantedHeight);

// Receives the decoded picture row by row, top row first.
class JpegRowSink {
 public:
  virtual ~JpegRowSink() = default;
  // Given the picture's EXIF orientation (2 to 8, orientation.h) before anything else, when it
  // has one: true when the sink stands the picture upright itself, and is then given the size,
  // the scale choice and the rows of the picture as stored. Otherwise the decoder turns it.
  virtual bool TurnsItself(int /*orientation*/) { return false; }
  // Given the picture's full size, the denominator of the size to decode at: 1 (full size), 2, 4
  // or 8, which libjpeg reaches in its DCT at little cost.
  virtual int ScaleDenominator(int /*width*/, int /*height*/) { return 1; }
  // False refuses the picture: the decode ends without reading pixels.
  virtual bool Begin(const JpegFrame& frame) = 0;
  // False stops the decode.
  virtual bool Row(int y, const std::uint8_t* pixels) = 0;
};

enum class JpegResult {
  Ok,
  CannotOpen,    // missing or unreadable file
  NotDecodable,  // not a JPEG, corrupt, or a kind libjpeg cannot decode to 8 bits
  TooLarge,      // beyond the pixel budget
  Refused,       // the sink refused the picture or stopped the decode
  OutOfMemory,   // the memory for it could not be had (libjpeg's or the sink's)
};

JpegResult DecodeJpegFile(const std::string& path, JpegRowSink& sink,
                          std::uint64_t maxPixels = kMaxJpegPixels);
JpegResult DecodeJpegMemory(const std::uint8_t* data, std::size_t size, JpegRowSink& sink,
                            std::uint64_t maxPixels = kMaxJpegPixels);
JpegResult DecodeJpegFile(const std::string& path, JpegRowSink& sink, const JpegDecodeOptions& options);
JpegResult DecodeJpegMemory(const std::uint8_t* data, std::size_t size, JpegRowSink& sink,
                            const JpegDecodeOptions& options);

}  // namespace lumivane
