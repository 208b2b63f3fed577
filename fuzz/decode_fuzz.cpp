// The whole decode from memory with a pixel budget, as the programs run it (a small budget keeps
// the fuzzer quick; the refusal above it is the same code).
#include "fuzz/fuzz_sinks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lumivane::JpegDecodeOptions options;
  options.maxPixels = 4'000'000;
  KeepingSink sink;
  const auto result = lumivane::DecodeJpegMemory(data, size, sink, options);
  if (result == lumivane::JpegResult::Ok) {
    FUZZ_CHECK(sink.rows == sink.frame.height);
    FUZZ_CHECK(static_cast<std::uint64_t>(sink.frame.width) * static_cast<std::uint64_t>(sink.frame.height) <=
               options.maxPixels);
  }
  return 0;
}
