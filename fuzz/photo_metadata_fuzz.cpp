// The metadata reader on any bytes, and the entry rules on what it reads: it reads each byte at
// most once, gives a frame size and an orientation in range, and texts that are UTF-8 and short;
// the titles and credits made of them are texts that a catalogue entry can hold.
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "import/photo_metadata.h"
#include "import/photo_rules.h"
#include "import/utf8_text.h"

namespace {

void CheckEntryText(const std::string& text) {
  FUZZ_CHECK(text.size() <= 255);
  FUZZ_CHECK(lumivane::IsValidUtf8(text));
  for (const char c : text) {
    FUZZ_CHECK(c != '*' && c != '=');
    FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lumivane::MemoryJpegBytes bytes(data, size);
  const auto meta = lumivane::ReadPhotoMetadata(bytes);
  if (!meta) return 0;
  FUZZ_CHECK(meta->bytesRead <= size);
  FUZZ_CHECK(meta->width > 0 && meta->height > 0);
  FUZZ_CHECK(meta->orientation >= 1 && meta->orientation <= 8);
  for (const std::string* text : {&meta->title, &meta->artist, &meta->copyright, &meta->taken}) {
    FUZZ_CHECK(text->size() <= 4096);
    FUZZ_CHECK(lumivane::IsValidUtf8(*text));
  }
  FUZZ_CHECK(meta->taken.empty() || meta->taken.size() == 19);
  CheckEntryText(lumivane::PhotoTitle(*meta, "photo_name.jpg"));
  CheckEntryText(lumivane::PhotoCredits(*meta, "Set credits"));
  return 0;
}
