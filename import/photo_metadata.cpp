#include "import/photo_metadata.h"

#include <expat.h>
#include <libexif/exif-data.h>
#include <libexif/exif-utils.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <vector>

#include "import/photo_rules.h"
#include "import/utf8_text.h"

namespace lumivane {

namespace {

// Texts longer than this are cut here (on a character boundary); the catalogue keeps fewer still.
constexpr std::size_t kMaxTextBytes = 4096;
// A JPEG has a few dozen segments before its first scan; a file with more is not a photo.
constexpr int kMaxSegments = 2000;
// Fill bytes (0xFF) allowed before one marker.
constexpr int kMaxFillBytes = 64;

constexpr std::string_view kExifId("Exif\0\0", 6);
constexpr std::string_view kXmpId("http://ns.adobe.com/xap/1.0/\0", 29);

// Reads the header segments through a window of the file: one read takes the first
// kWindowBytes, which hold every segment up to the first scan of most photos, and the many small
// reads of markers, lengths and frame headers are served from it. Each of those would otherwise
// be a call into the file's own buffering, and a segment skipped a seek. Counts every byte that
// the reading asks for (the window's read-ahead beyond the first scan is the buffering's, as a
// file's own buffer is).
constexpr std::size_t kWindowBytes = 16 * 1024;

class CountingReader {
 public:
  explicit CountingReader(JpegBytes& bytes) : bytes_(bytes) {}
  // Exactly size bytes at offset into out, or false.
  bool Read(std::uint64_t offset, std::uint8_t* out, std::size_t size) {
    total_ += size;
    if (!InWindow(offset, size)) {
      // Wider than the window: straight from the file, the window kept.
      if (size > window_.size()) return bytes_.ReadAt(offset, out, size) == size;
      windowAt_ = offset;
      windowSize_ = bytes_.ReadAt(offset, window_.data(), window_.size());
      if (!InWindow(offset, size)) return false;
    }
    std::memcpy(out, window_.data() + (offset - windowAt_), size);
    return true;
  }
  // size bytes at offset, in the window or, wider than it, in a buffer of the reader's own;
  // nothing when they cannot all be read. Valid until the next reading. Of them, the first
  // counted ones were read (and counted) before.
  const std::uint8_t* Span(std::uint64_t offset, std::size_t size, std::size_t counted = 0) {
    total_ += size - std::min(size, counted);
    if (size > window_.size()) {
      wide_.resize(size);
      return bytes_.ReadAt(offset, wide_.data(), size) == size ? wide_.data() : nullptr;
    }
    if (!InWindow(offset, size)) {
      windowAt_ = offset;
      windowSize_ = bytes_.ReadAt(offset, window_.data(), window_.size());
      if (!InWindow(offset, size)) return nullptr;
    }
    return window_.data() + (offset - windowAt_);
  }
  std::uint64_t Total() const { return total_; }

 private:
  bool InWindow(std::uint64_t offset, std::size_t size) const {
    return offset >= windowAt_ && offset - windowAt_ <= windowSize_ && size <= windowSize_ - (offset - windowAt_);
  }

  JpegBytes& bytes_;
  std::uint64_t total_ = 0;
  std::array<std::uint8_t, kWindowBytes> window_;
  std::uint64_t windowAt_ = 0;
  std::size_t windowSize_ = 0;
  std::vector<std::uint8_t> wide_;
};

bool IsFrameHeader(int marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool IsStandalone(int marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

// --- EXIF ----------------------------------------------------------------------------------------

struct ExifDataFree {
  void operator()(ExifData* data) const { exif_data_unref(data); }
};

// libexif's memory while one EXIF block is read: its few dozen allocations (an entry and its value
// for each tag, the directories' growing lists, the thumbnail's copy) come from one buffer and
// all go together when the block has been read, instead of each through the heap and back. What
// does not fit in the buffer comes from the heap, and goes at the same time. libexif's memory
// functions take no context: the arena is the reading thread's. A list that grows one entry at a
// time is given room to double, so that what it leaves behind stays a small multiple of its size.
class ExifArena {
 public:
  ExifArena() : previous_(current_) { current_ = this; }
  ~ExifArena() {
    current_ = previous_;
    for (void* chunk : heap_) std::free(chunk);
  }
  ExifArena(const ExifArena&) = delete;
  ExifArena& operator=(const ExifArena&) = delete;

  // Memory functions for libexif, whose frees wait for the arena's end (libexif frees nothing
  // without a free function).
  static ExifMem* NewMem() { return exif_mem_new(&ExifArena::Alloc, &ExifArena::Realloc, nullptr); }

 private:
  // Each chunk starts with its capacity; what follows is aligned as malloc's memory is.
  struct alignas(std::max_align_t) Header {
    std::size_t capacity;
  };

  static void* Alloc(ExifLong size) { return current_->Take(size, size); }

  static void* Realloc(void* old, ExifLong size) {
    if (old == nullptr) return Alloc(size);
    const std::size_t had = (static_cast<Header*>(old) - 1)->capacity;
    if (size <= had) return old;
    void* grown = current_->Take(size, std::max<std::size_t>(size, 2 * had));
    if (grown != nullptr) std::memcpy(grown, old, had);
    return grown;
  }

  // capacity zeroed bytes (at least size), as libexif's own allocations are.
  void* Take(std::size_t size, std::size_t capacity) {
    constexpr std::size_t kAlign = alignof(Header);
    capacity = std::max<std::size_t>(capacity, size);
    if (capacity > kMaxChunk) return nullptr;
    const std::size_t bytes = sizeof(Header) + (capacity + kAlign - 1) / kAlign * kAlign;
    std::byte* chunk;
    if (bytes <= buffer_.size() - used_) {
      chunk = buffer_.data() + used_;
      used_ += bytes;
    } else {
      chunk = static_cast<std::byte*>(std::malloc(bytes));
      if (chunk == nullptr) return nullptr;
      // Called from libexif's C code, which no exception may cross.
      try {
        heap_.push_back(chunk);
      } catch (const std::bad_alloc&) {
        std::free(chunk);
        return nullptr;
      }
    }
    auto* header = reinterpret_cast<Header*>(chunk);
    header->capacity = bytes - sizeof(Header);
    std::memset(header + 1, 0, header->capacity);
    return header + 1;
  }

  // Far more than anything a block of 64 KB makes libexif ask for at once.
  static constexpr std::size_t kMaxChunk = 16 * 1024 * 1024;
  static thread_local ExifArena* current_;
  ExifArena* previous_;
  alignas(std::max_align_t) std::array<std::byte, 48 * 1024> buffer_;
  std::size_t used_ = 0;
  std::vector<void*> heap_;
};

thread_local ExifArena* ExifArena::current_ = nullptr;

// The text of an ASCII entry: valid UTF-8 kept, other bytes taken as Latin-1. An entry may hold
// several texts, each ended by a zero byte (a Copyright entry the photographer's and the editor's
// notices): all are kept, joined by ", ".
std::string AsciiText(const ExifEntry* entry) {
  if (entry == nullptr || entry->data == nullptr || entry->format != EXIF_FORMAT_ASCII) return {};
  const std::string_view raw(reinterpret_cast<const char*>(entry->data), entry->size);
  std::string joined;
  std::size_t at = 0;
  while (at < raw.size()) {
    std::size_t end = raw.find('\0', at);
    if (end == std::string_view::npos) end = raw.size();
    const std::string part = TrimmedText(Utf8FromBytes(raw.substr(at, std::min(end - at, kMaxTextBytes))));
    if (!part.empty()) {
      if (!joined.empty()) joined += ", ";
      joined += part;
    }
    at = end + 1;
  }
  return CutUtf8(joined, kMaxTextBytes);
}

std::string Ucs2Text(const ExifEntry* entry) {
  if (entry == nullptr || entry->data == nullptr || entry->format != EXIF_FORMAT_BYTE) return {};
  return CutUtf8(TrimmedText(Utf8FromUtf16Le(entry->data, std::min<std::size_t>(entry->size, 2 * kMaxTextBytes))),
                 kMaxTextBytes);
}

// "YYYY:MM:DD HH:MM:SS" with digits where digits belong and a year that is not zero (cameras
// without a clock write zeros or blanks).
bool IsDateTaken(const std::string& text) {
  constexpr std::string_view kForm = "dddd:dd:dd dd:dd:dd";
  if (text.size() != kForm.size()) return false;
  for (std::size_t i = 0; i < kForm.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (kForm[i] == 'd' ? !digit : text[i] != kForm[i]) return false;
  }
  return text.compare(0, 4, "0000") != 0;
}

void ReadExif(const std::uint8_t* block, std::size_t size, PhotoMetadata& meta) {
  ExifArena arena;  // outlives the data
  ExifMem* mem = ExifArena::NewMem();
  std::unique_ptr<ExifData, ExifDataFree> data(exif_data_new_mem(mem));
  exif_mem_unref(mem);  // the data holds it
  if (!data) return;
  // Read the block as it is: nothing added, nothing "fixed".
  exif_data_unset_option(data.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
  exif_data_load_data(data.get(), block, static_cast<unsigned int>(size));
  ExifContent* main = data->ifd[EXIF_IFD_0];
  ExifContent* exif = data->ifd[EXIF_IFD_EXIF];
  if (main == nullptr || exif == nullptr) return;

  const ExifEntry* orientation = exif_content_get_entry(main, EXIF_TAG_ORIENTATION);
  if (orientation != nullptr && orientation->data != nullptr && orientation->format == EXIF_FORMAT_SHORT &&
      orientation->size >= 2) {
    const int value = exif_get_short(orientation->data, exif_data_get_byte_order(data.get()));
    if (value >= 1 && value <= 8) meta.orientation = value;
  }
  meta.title = Ucs2Text(exif_content_get_entry(main, EXIF_TAG_XP_TITLE));
  if (meta.title.empty()) {
    // Many cameras write their own name into every photo's description: that is no title.
    const std::string description = AsciiText(exif_content_get_entry(main, EXIF_TAG_IMAGE_DESCRIPTION));
    if (!IsCameraFiller(description, AsciiText(exif_content_get_entry(main, EXIF_TAG_MAKE)),
                        AsciiText(exif_content_get_entry(main, EXIF_TAG_MODEL)))) {
      meta.title = description;
    }
  }
  meta.artist = AsciiText(exif_content_get_entry(main, EXIF_TAG_ARTIST));
  meta.copyright = AsciiText(exif_content_get_entry(main, EXIF_TAG_COPYRIGHT));
  const std::string taken = AsciiText(exif_content_get_entry(exif, EXIF_TAG_DATE_TIME_ORIGINAL));
  if (IsDateTaken(taken)) meta.taken = taken;
}

// --- XMP -----------------------------------------------------------------------------------------

// Reads dc:title, dc:creator and dc:rights of an XMP packet: each an rdf:Alt, rdf:Seq or rdf:Bag
// of rdf:li, of which the one in xml:lang "x-default" counts, else the first; a plain text in the
// property is taken too. A packet with a document type declaration is refused whole: XMP has none,
// and that is where entity expansion attacks live.
class XmpReader {
 public:
  XmpReader() : parser_(XML_ParserCreateNS(nullptr, kSeparator)) {
    if (parser_ == nullptr) return;
    XML_SetUserData(parser_, this);
    XML_SetElementHandler(parser_, &XmpReader::Start, &XmpReader::End);
    XML_SetCharacterDataHandler(parser_, &XmpReader::Text);
    XML_SetStartDoctypeDeclHandler(parser_, &XmpReader::Doctype);
    XML_SetEntityDeclHandler(parser_, &XmpReader::Entity);
  }
  ~XmpReader() {
    if (parser_ != nullptr) XML_ParserFree(parser_);
  }
  XmpReader(const XmpReader&) = delete;
  XmpReader& operator=(const XmpReader&) = delete;

  void Read(const std::uint8_t* packet, std::size_t size, PhotoMetadata& meta) {
    if (parser_ == nullptr) return;
    XML_Parse(parser_, reinterpret_cast<const char*>(packet), static_cast<int>(size), XML_TRUE);
    // A packet broken further on keeps what it said completely before the break.
    if (refused_) return;
    if (meta.title.empty()) meta.title = fields_[kTitle].value;
    if (meta.artist.empty()) meta.artist = fields_[kCreator].value;
    if (meta.copyright.empty()) meta.copyright = fields_[kRights].value;
  }

 private:
  static constexpr char kSeparator = '\x01';
  enum FieldIndex { kTitle, kCreator, kRights, kNone };
  struct Field {
    std::string value;
    bool found = false;         // a value taken (the first item, a plain text or x-default)
    bool foundDefault = false;  // the x-default item taken
  };

  static FieldIndex FieldOf(std::string_view name) {
    constexpr std::string_view kDc = "http://purl.org/dc/elements/1.1/\x01";
    if (name.substr(0, kDc.size()) != kDc) return kNone;
    name.remove_prefix(kDc.size());
    if (name == "title") return kTitle;
    if (name == "creator") return kCreator;
    if (name == "rights") return kRights;
    return kNone;
  }

  static void XMLCALL Start(void* user, const XML_Char* name, const XML_Char** attributes) {
    auto& self = *static_cast<XmpReader*>(user);
    ++self.depth_;
    if (self.field_ == kNone) {
      self.field_ = FieldOf(name);
      if (self.field_ != kNone) {
        self.fieldDepth_ = self.depth_;
        self.text_.clear();
      }
      return;
    }
    if (self.itemDepth_ == 0 && std::string_view(name) == "http://www.w3.org/1999/02/22-rdf-syntax-ns#\x01li") {
      self.itemDepth_ = self.depth_;
      self.text_.clear();
      self.itemDefault_ = false;
      for (const XML_Char** a = attributes; a[0] != nullptr; a += 2) {
        if (std::string_view(a[0]) == "http://www.w3.org/XML/1998/namespace\x01lang" &&
            std::string_view(a[1]) == "x-default") {
          self.itemDefault_ = true;
        }
      }
    }
  }

  static void XMLCALL End(void* user, const XML_Char*) {
    auto& self = *static_cast<XmpReader*>(user);
    if (self.field_ != kNone) {
      Field& field = self.fields_[self.field_];
      if (self.depth_ == self.itemDepth_) {
        self.itemDepth_ = 0;
        std::string text = CutUtf8(TrimmedText(self.text_), kMaxTextBytes);
        if (!field.foundDefault && (!field.found || self.itemDefault_)) {
          field.value = std::move(text);
          field.found = true;
          field.foundDefault = self.itemDefault_;
        }
        self.text_.clear();
      } else if (self.depth_ == self.fieldDepth_) {
        if (!field.found) {
          field.value = CutUtf8(TrimmedText(self.text_), kMaxTextBytes);
          field.found = !field.value.empty();
        }
        self.field_ = kNone;
      }
    }
    // The root element's end: what follows (a packet's kilobytes of padding, its closing
    // instruction) can hold no property, nor a declaration that would refuse the packet.
    if (--self.depth_ == 0) XML_StopParser(self.parser_, XML_FALSE);
  }

  static void XMLCALL Text(void* user, const XML_Char* text, int length) {
    auto& self = *static_cast<XmpReader*>(user);
    if (self.field_ == kNone) return;
    // Kept to a little more than a text may be, so that the cut lands on a character boundary.
    const std::size_t room = kMaxTextBytes + 4 > self.text_.size() ? kMaxTextBytes + 4 - self.text_.size() : 0;
    self.text_.append(text, std::min(room, static_cast<std::size_t>(length)));
  }

  static void XMLCALL Doctype(void* user, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    static_cast<XmpReader*>(user)->Refuse();
  }
  static void XMLCALL Entity(void* user, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                             const XML_Char*, const XML_Char*, const XML_Char*) {
    static_cast<XmpReader*>(user)->Refuse();
  }
  void Refuse() {
    refused_ = true;
    XML_StopParser(parser_, XML_FALSE);
  }

  XML_Parser parser_;
  bool refused_ = false;
  int depth_ = 0;
  FieldIndex field_ = kNone;
  int fieldDepth_ = 0;
  int itemDepth_ = 0;
  bool itemDefault_ = false;
  std::string text_;
  std::array<Field, 3> fields_;
};

}  // namespace

std::optional<PhotoMetadata> ReadPhotoMetadata(JpegBytes& bytes) {
  CountingReader in(bytes);
  PhotoMetadata meta;
  std::uint8_t head[4];
  if (!in.Read(0, head, 2) || head[0] != 0xFF || head[1] != 0xD8) return std::nullopt;

  bool frameSeen = false;
  bool exifSeen = false;
  bool xmpSeen = false;
  // The XMP packet is read last, and only when the EXIF block left a text empty.
  std::uint64_t xmpAt = 0;
  std::size_t xmpSize = 0;
  std::uint64_t at = 2;
  for (int segment = 0; segment < kMaxSegments; ++segment) {
    // A marker: 0xFF, perhaps more 0xFF fill bytes, then its code.
    if (!in.Read(at, head, 2) || head[0] != 0xFF) return std::nullopt;
    int fill = 0;
    while (head[1] == 0xFF) {
      ++at;
      if (++fill > kMaxFillBytes || !in.Read(at + 1, head + 1, 1)) return std::nullopt;
    }
    const int marker = head[1];
    at += 2;
    if (IsStandalone(marker)) continue;
    if (marker == 0x00 || marker == 0xD8 || marker == 0xD9) return std::nullopt;  // no scan

    if (!in.Read(at, head, 2)) return std::nullopt;
    const std::size_t length = static_cast<std::size_t>(head[0] << 8 | head[1]);
    if (length < 2) return std::nullopt;
    const std::uint64_t payload = at + 2;
    const std::size_t payloadSize = length - 2;
    at += length;

    if (marker == 0xDA) {  // the first scan: everything after it is pixels
      if (!frameSeen) return std::nullopt;
      if (xmpSeen && (meta.title.empty() || meta.artist.empty() || meta.copyright.empty())) {
        if (const std::uint8_t* packet = in.Span(xmpAt, xmpSize)) XmpReader().Read(packet, xmpSize, meta);
      }
      meta.bytesRead = in.Total();
      return meta;
    }
    if (IsFrameHeader(marker)) {
      if (frameSeen) return std::nullopt;  // a second frame: not a picture this suite shows
      std::uint8_t frame[5];
      if (payloadSize < 6 || !in.Read(payload, frame, 5)) return std::nullopt;
      meta.height = frame[1] << 8 | frame[2];
      meta.width = frame[3] << 8 | frame[4];
      if (meta.width == 0 || meta.height == 0) return std::nullopt;  // height given later (DNL)
      frameSeen = true;
    } else if (marker == 0xE1 && payloadSize >= kExifId.size() && (!exifSeen || !xmpSeen)) {
      // The identifier first; then the rest of an EXIF block.
      const std::size_t idSize = std::min(payloadSize, kXmpId.size());
      std::uint8_t idBytes[kXmpId.size()];
      if (!in.Read(payload, idBytes, idSize)) return std::nullopt;
      const std::string_view id(reinterpret_cast<const char*>(idBytes), idSize);
      if (!exifSeen && id.substr(0, kExifId.size()) == kExifId) {
        exifSeen = true;
        const std::uint8_t* block = in.Span(payload, payloadSize, idSize);
        if (block == nullptr) return std::nullopt;
        ReadExif(block, payloadSize, meta);
      } else if (!xmpSeen && id == kXmpId) {
        xmpSeen = true;
        xmpAt = payload + idSize;
        xmpSize = payloadSize - idSize;
      }
    }
  }
  return std::nullopt;
}

}  // namespace lumivane
