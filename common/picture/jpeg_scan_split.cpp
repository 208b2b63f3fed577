#include "picture/jpeg_scan_split.h"

#include <array>
#include <cstring>

namespace lumivane {

namespace {

// Reads forward through the bytes with a buffer of its own.
class Reader {
 public:
  explicit Reader(JpegBytes& bytes) : bytes_(bytes), buffer_(kBufferSize) {}

  std::uint64_t Position() const { return position_; }
  void MoveTo(std::uint64_t position) { position_ = position; }

  // The next byte, or -1 at the end of the data.
  int Next() {
    if (!Fill()) return -1;
    return buffer_[static_cast<std::size_t>(position_++ - start_)];
  }

  // Two bytes, most significant first; -1 at the end of the data.
  int Next16() {
    const int high = Next();
    const int low = Next();
    return high < 0 || low < 0 ? -1 : high << 8 | low;
  }

  // Moves to the next 0xFF byte; false when there is none.
  bool FindFF() {
    while (Fill()) {
      const std::size_t at = static_cast<std::size_t>(position_ - start_);
      const void* found = std::memchr(buffer_.data() + at, 0xFF, length_ - at);
      if (found != nullptr) {
        position_ = start_ + static_cast<std::uint64_t>(static_cast<const std::uint8_t*>(found) - buffer_.data());
        return true;
      }
      position_ = start_ + length_;
    }
    return false;
  }

 private:
  static constexpr std::size_t kBufferSize = 64 * 1024;

  // Makes the byte at the position available; false at the end of the data.
  bool Fill() {
    if (position_ >= start_ && position_ < start_ + length_) return true;
    start_ = position_;
    length_ = bytes_.ReadAt(position_, buffer_.data(), buffer_.size());
    return length_ > 0;
  }

  JpegBytes& bytes_;
  std::vector<std::uint8_t> buffer_;
  std::uint64_t start_ = 0;
  std::size_t length_ = 0;
  std::uint64_t position_ = 0;
};

void Add(std::vector<JpegByteRange>& ranges, std::uint64_t from, std::uint64_t to) {
  if (!ranges.empty() && ranges.back().offset + ranges.back().size == from) {
    ranges.back().size += to - from;
  } else {
    ranges.push_back({from, to - from});
  }
}

constexpr int kSOF2 = 0xC2, kDHT = 0xC4, kSOS = 0xDA, kDQT = 0xDB, kDRI = 0xDD, kEOI = 0xD9, kCOM = 0xFE;

bool IsRestart(int code) { return code >= 0xD0 && code <= 0xD7; }

// What the scans have brought each coefficient of each component to: -1 before its first scan,
// then the number of low bits still missing.
class Progression {
 public:
  explicit Progression(int components) : components_(components) {
    for (auto& c : bits_) c.fill(-1);
  }

  // Takes one scan's spectral range and successive-approximation bits for a component; false
  // for a scan that libjpeg would refuse or warn about.
  bool Take(int component, int ss, int se, int ah, int al) {
    for (int k = ss; k <= se; ++k) {
      int& bits = bits_[static_cast<std::size_t>(component)][static_cast<std::size_t>(k)];
      if (ah == 0 ? bits != -1 : bits != ah) return false;
      bits = al;
    }
    return true;
  }

  bool Complete() const {
    for (int c = 0; c < components_; ++c) {
      for (int bits : bits_[static_cast<std::size_t>(c)]) {
        if (bits != 0) return false;
      }
    }
    return true;
  }

 private:
  int components_;
  std::array<std::array<int, 64>, 4> bits_;
};

}  // namespace

std::optional<JpegScanSplit> SplitScansByComponent(JpegBytes& bytes) {
  Reader in(bytes);
  if (in.Next() != 0xFF || in.Next() != 0xD8) return std::nullopt;
  JpegScanSplit split;
  Add(split.first, 0, 2);
  Add(split.others, 0, 2);
  Add(split.dcOnly, 0, 2);

  int components = 0;
  std::array<int, 4> ids{};
  std::optional<Progression> progression;
  bool scanSeen = false;
  std::vector<JpegByteRange> dcScans;  // to follow the first component's scans
  std::optional<JpegByteRange> restartInterval;  // the restart-interval segment in force

  for (;;) {
    const std::uint64_t start = in.Position();
    if (in.Next() != 0xFF) return std::nullopt;
    int code = in.Next();
    while (code == 0xFF) code = in.Next();  // fill bytes
    if (code < 0) return std::nullopt;

    if (code == kEOI) {
      if (!progression || !progression->Complete()) return std::nullopt;
      for (const JpegByteRange& scan : dcScans) {
        Add(split.first, scan.offset, scan.offset + scan.size);
        Add(split.dcOnly, scan.offset, scan.offset + scan.size);
      }
      Add(split.first, start, in.Position());
      Add(split.others, start, in.Position());
      Add(split.dcOnly, start, in.Position());
      return split;
    }

    const int length = in.Next16();
    if (length < 2) return std::nullopt;
    const std::uint64_t segmentEnd = in.Position() + static_cast<std::uint64_t>(length) - 2;

    if (code == kSOF2) {
      if (progression) return std::nullopt;  // a second frame
      const int precision = in.Next();
      const int height = in.Next16();
      const int width = in.Next16();
      components = in.Next();
      if (precision != 8 || height <= 0 || width <= 0 || components < 2 || components > 4 ||
          length != 8 + 3 * components) {
        return std::nullopt;
      }
      for (int c = 0; c < components; ++c) {
        ids[static_cast<std::size_t>(c)] = in.Next();
        in.Next();
        in.Next();
      }
      progression.emplace(components);
    } else if (code == kSOS) {
      if (!progression) return std::nullopt;
      const int count = in.Next();
      if (count < 1 || count > components || length != 6 + 2 * count) return std::nullopt;
      std::array<int, 4> inScan{};
      for (int i = 0; i < count; ++i) {
        const int id = in.Next();
        in.Next();
        int index = -1;
        for (int c = 0; c < components; ++c) {
          if (ids[static_cast<std::size_t>(c)] == id) index = c;
        }
        if (index < 0) return std::nullopt;
        inScan[static_cast<std::size_t>(i)] = index;
      }
      const int ss = in.Next();
      const int se = in.Next();
      const int approximation = in.Next();
      if (approximation < 0) return std::nullopt;
      const int ah = approximation >> 4;
      const int al = approximation & 15;
      const bool dc = ss == 0;
      if (dc ? se != 0 : (count != 1 || se < ss || se > 63)) return std::nullopt;
      if (al > 13 || (ah != 0 && al != ah - 1)) return std::nullopt;
      for (int i = 0; i < count; ++i) {
        if (!progression->Take(inScan[static_cast<std::size_t>(i)], ss, se, ah, al)) return std::nullopt;
      }
      // The entropy-coded data runs to the next marker; stuffed zeros and restart markers are
      // part of it.
      in.MoveTo(segmentEnd);
      std::uint64_t end = 0;
      for (;;) {
        if (!in.FindFF()) return std::nullopt;
        const std::uint64_t ff = in.Position();
        in.Next();
        int next = in.Next();
        std::uint64_t lastFF = ff;
        while (next == 0xFF) {
          lastFF = in.Position() - 1;
          next = in.Next();
        }
        if (next < 0) return std::nullopt;
        if (next == 0 || IsRestart(next)) continue;
        end = lastFF;
        break;
      }
      if (dc) {
        // A moved DC scan takes the restart interval it had along.
        if (restartInterval) {
          Add(dcScans, restartInterval->offset, restartInterval->offset + restartInterval->size);
        }
        Add(dcScans, start, end);
      } else {
        Add(inScan[0] == 0 ? split.first : split.others, start, end);
      }
      scanSeen = true;
      ++split.scans;
      in.MoveTo(end);
      continue;
    } else if (code == kDQT) {
      if (scanSeen) return std::nullopt;
    } else if (code == kDRI) {
      // A DC scan after a change of the interval could not be given back the lack of one.
      if (scanSeen && !restartInterval) return std::nullopt;
      restartInterval = JpegByteRange{start, segmentEnd - start};
    } else if (code == kDHT) {
      // After the first scan, only AC tables may be (re)defined.
      std::uint64_t at = in.Position();
      while (at < segmentEnd) {
        const int tableClass = in.Next();
        if (tableClass < 0 || (scanSeen && (tableClass >> 4) == 0)) return std::nullopt;
        int symbols = 0;
        for (int i = 0; i < 16; ++i) {
          const int count = in.Next();
          if (count < 0) return std::nullopt;
          symbols += count;
        }
        at = in.Position() + static_cast<std::uint64_t>(symbols);
        in.MoveTo(at);
      }
      if (at != segmentEnd) return std::nullopt;
    } else if ((code & 0xF0) == 0xE0) {
      if (scanSeen) return std::nullopt;  // it would move before the first half's first scan
    } else if (code != kCOM) {
      // Another kind of frame, or a marker that this split does not know.
      return std::nullopt;
    }
    in.MoveTo(segmentEnd);
    Add(split.first, start, segmentEnd);
    Add(split.others, start, segmentEnd);
    Add(split.dcOnly, start, segmentEnd);
  }
}

}  // namespace lumivane
