#include "import/photo_rules.h"

#include <algorithm>

#include "base/text_case.h"
#include "import/utf8_text.h"

namespace lumivane {

namespace {

// Titles and credits in the catalogue.
constexpr std::size_t kMaxEntryTextBytes = 255;
// A set's name is the last part of its registry key (at most 255 characters); this leaves room
// for the number that makes it unique.
constexpr std::size_t kMaxSetNameBytes = 100;

// Whether the UTF-8 character starting at text[at] is a C1 control character (U+0080..U+009F).
bool IsC1Control(const std::string& text, std::size_t at) {
  return static_cast<unsigned char>(text[at]) == 0xC2 && at + 1 < text.size() &&
         static_cast<unsigned char>(text[at + 1]) >= 0x80 && static_cast<unsigned char>(text[at + 1]) <= 0x9F;
}

// "*" as "+", "=" as "-", control characters as spaces; and for a set name, "\" as "-" too.
std::string ReplaceReserved(const std::string& text, bool setName) {
  const std::string valid = Utf8FromBytes(text);
  std::string out;
  out.reserve(valid.size());
  for (std::size_t i = 0; i < valid.size(); ++i) {
    const auto c = static_cast<unsigned char>(valid[i]);
    if (c == '*') {
      out += '+';
    } else if (c == '=' || (setName && c == '\\')) {
      out += '-';
    } else if (c < 0x20 || c == 0x7F) {
      out += ' ';
    } else if (IsC1Control(valid, i)) {
      out += ' ';
      ++i;
    } else {
      out += valid[i];
    }
  }
  return out;
}

std::string FileNameStem(const std::string& fileName) {
  const std::size_t slash = fileName.find_last_of("\\/");
  std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  std::replace(name.begin(), name.end(), '_', ' ');
  std::replace(name.begin(), name.end(), '-', ' ');
  return name;
}

bool ContainsIgnoringCase(const std::string& text, const std::string& part) {
  if (part.size() > text.size()) return false;
  for (std::size_t at = 0; at + part.size() <= text.size(); ++at) {
    if (SameTextIgnoringCase(std::string_view(text).substr(at, part.size()), part)) return true;
  }
  return false;
}

// The words of a text, in capitals (ASCII), without the punctuation cameras put around them.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text + " ") {
    const auto u = static_cast<unsigned char>(c);
    if (u == ' ' || u == '\t' || u == '\0' || u == ',' || u == '.' || u == '_' || u == '-' || u == '/' || u == '(' ||
        u == ')') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += (u >= 'a' && u <= 'z') ? static_cast<char>(u - 'a' + 'A') : c;
    }
  }
  return words;
}

}  // namespace

bool IsCameraFiller(const std::string& description, const std::string& make, const std::string& model) {
  // What cameras and phones write without a make of their own to tell it.
  static const char* const kFillers[] = {
      "OLYMPUS DIGITAL CAMERA", "KONICA MINOLTA DIGITAL CAMERA", "MINOLTA DIGITAL CAMERA", "SONY DSC",
      "DIGITAL CAMERA",         "DIGITAL STILL CAMERA",          "SAMSUNG DIGITAL CAMERA", "EXIF_JPEG_PICTURE",
      "KODAK DIGITAL STILL CAMERA", "CAMERA",                     "DCIM",                   "DEFAULT",
  };
  // The words a camera adds to its make and model.
  static const char* const kCameraWords[] = {"DIGITAL", "CAMERA", "STILL", "DSC", "IMAGE", "PICTURE", "PHOTO",
                                             "EXIF", "JPEG", "JPG"};
  const std::vector<std::string> words = Words(description);
  if (words.empty()) return true;
  std::string joined;
  for (const std::string& word : words) joined += (joined.empty() ? "" : " ") + word;
  for (const char* filler : kFillers) {
    std::string fillerWords;
    for (const std::string& word : Words(filler)) fillerWords += (fillerWords.empty() ? "" : " ") + word;
    if (joined == fillerWords) return true;
  }
  const std::vector<std::string> makeWords = Words(make);
  const std::vector<std::string> modelWords = Words(model);
  if (makeWords.empty() && modelWords.empty()) return false;
  bool camerasOwn = false;  // at least one word of the make or model
  for (const std::string& word : words) {
    const auto in = [&](const std::vector<std::string>& list) {
      return std::find(list.begin(), list.end(), word) != list.end();
    };
    if (in(makeWords) || in(modelWords)) {
      camerasOwn = true;
    } else if (std::none_of(std::begin(kCameraWords), std::end(kCameraWords),
                            [&](const char* w) { return word == w; })) {
      return false;  // a word of a person's
    }
  }
  return camerasOwn;
}

std::string CatalogueText(const std::string& text, std::size_t maxBytes) {
  return CutUtf8(ReplaceReserved(text, false), maxBytes);
}

std::string PhotoTitle(const PhotoMetadata& meta, const std::string& fileName) {
  const std::string own = TrimmedText(CatalogueText(meta.title, kMaxEntryTextBytes));
  if (!own.empty()) return own;
  return TrimmedText(CatalogueText(FileNameStem(fileName), kMaxEntryTextBytes));
}

// A copyright notice that already names the artist ("(c) 2024 Ann Berg" by "Ann Berg") is the
// credits alone; otherwise both are given, the artist first.
std::string PhotoCredits(const PhotoMetadata& meta, const std::string& setCredits) {
  const std::string artist = TrimmedText(meta.artist);
  const std::string copyright = TrimmedText(meta.copyright);
  std::string credits;
  if (artist.empty() || ContainsIgnoringCase(copyright, artist)) {
    credits = copyright;
  } else if (copyright.empty()) {
    credits = artist;
  } else {
    credits = artist + ", " + copyright;
  }
  credits = TrimmedText(CatalogueText(credits, kMaxEntryTextBytes));
  if (!credits.empty()) return credits;
  return TrimmedText(CatalogueText(setCredits, kMaxEntryTextBytes));
}

bool IsPanoramaPhoto(const PhotoMetadata& meta) {
  const bool turned = meta.orientation >= 5 && meta.orientation <= 8;
  const std::int64_t width = turned ? meta.height : meta.width;
  const std::int64_t height = turned ? meta.width : meta.height;
  return height > 0 && width >= 2 * height;
}

void SortPhotos(std::vector<FoundPhoto>& photos) {
  std::stable_sort(photos.begin(), photos.end(), [](const FoundPhoto& a, const FoundPhoto& b) {
    const bool aDated = !a.meta.taken.empty();
    const bool bDated = !b.meta.taken.empty();
    if (aDated != bDated) return aDated;
    if (aDated && a.meta.taken != b.meta.taken) return a.meta.taken < b.meta.taken;
    const int byName = CompareTextIgnoringCase(a.relativePath, b.relativePath);
    if (byName != 0) return byName < 0;
    return a.relativePath < b.relativePath;
  });
}

std::string UniqueSetName(const std::string& wanted, const std::vector<std::string>& existing) {
  std::string name = TrimmedText(CutUtf8(TrimmedText(ReplaceReserved(wanted, true)), kMaxSetNameBytes));
  if (name.empty()) name = "Photos";
  const auto taken = [&](const std::string& candidate) {
    return std::any_of(existing.begin(), existing.end(),
                       [&](const std::string& other) { return SameTextIgnoringCase(other, candidate); });
  };
  if (!taken(name)) return name;
  for (std::size_t n = 2;; ++n) {
    const std::string candidate = name + " (" + std::to_string(n) + ")";
    if (!taken(candidate)) return candidate;
  }
}

}  // namespace lumivane
