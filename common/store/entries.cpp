#include "store/entries.h"

#include "base/exceptions.h"
#include "base/number_text.h"

namespace lumivane {

namespace {

// Characters first..last of s, 1-based and inclusive; empty when the range starts beyond the
// end or has no length.
std::string Chars(const std::string& s, long long first, long long last) {
  const long long n = static_cast<long long>(s.size());
  if (first < 1) first = 1;
  if (last > n) last = n;
  if (first > last) return {};
  return s.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

long long Position(const std::string& s, char c) {
  const std::size_t p = s.find(c);
  return p == std::string::npos ? 0 : static_cast<long long>(p) + 1;
}

struct Split {
  std::string first;
  std::string second;
  long long e;
  long long n;
};

Split SplitHead(const std::string& entry) {
  const long long s = Position(entry, '*');
  const long long e = Position(entry, '=');
  Split split{{}, {}, e, static_cast<long long>(entry.size())};
  if (s > 0) {
    split.first = Chars(entry, 1, s - 1);
    split.second = Chars(entry, s + 1, e - 1);
  } else {
    split.first = Chars(entry, 1, e - 1);
  }
  return split;
}

}  // namespace

SetEntryFields SplitSetEntry(const std::string& entry) {
  Split split = SplitHead(entry);
  return {std::move(split.first), std::move(split.second), Chars(entry, split.e + 1, split.n)};
}

PicEntryFields SplitPicEntry(const std::string& entry) {
  Split split = SplitHead(entry);
  return {std::move(split.first), std::move(split.second), Chars(entry, split.e + 1, split.n - 1),
          Chars(entry, split.n, split.n)};
}

std::string ComposePicEntry(const std::string& title, const std::string& credits,
                            const std::string& filePart, bool enabled) {
  std::string entry = title;
  if (!credits.empty()) entry += "*" + credits;
  entry += "=" + filePart;
  entry += enabled ? '1' : '0';
  return entry;
}

bool IsPanoramic(const std::string& filePart) {
  return !filePart.empty() && filePart.back() == '_';
}

std::string PicturePath(const std::string& root, const std::string& filePart) {
  return root + filePart + ".jpg";
}

bool SaverTakesEntry(const std::string& entry) { return !entry.empty() && entry.back() == '1'; }

bool WallpaperTakesEntry(const std::string& entry) {
  return entry.size() >= 2 && entry.back() == '1' && entry[entry.size() - 2] != '_';
}

bool CfgEntryTicked(const std::string& entry) {
  return StrToInt(entry.empty() ? std::string() : entry.substr(entry.size() - 1)) != 0;
}

}  // namespace lumivane
