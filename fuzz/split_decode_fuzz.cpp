// The two-thread decode of split pictures, forced whatever the picture's size. When a picture is
// split and decodes, the one-stream decode must give the same pixels.
#include "fuzz/fuzz_sinks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lumivane::JpegDecodeOptions options;
  options.maxPixels = 4'000'000;
  options.split = lumivane::JpegSplit::Force;
  bool split = false;
  options.wasSplit = &split;
  KeepingSink two;
  const auto result = lumivane::DecodeJpegMemory(data, size, two, options);
  if (!split || result != lumivane::JpegResult::Ok) return 0;
  FUZZ_CHECK(two.rows == two.frame.height);

  options.split = lumivane::JpegSplit::Forbid;
  options.wasSplit = nullptr;
  KeepingSink one;
  FUZZ_CHECK(lumivane::DecodeJpegMemory(data, size, one, options) == lumivane::JpegResult::Ok);
  FUZZ_CHECK(one.rows == two.rows);
  FUZZ_CHECK(one.pixels == two.pixels);
  return 0;
}
