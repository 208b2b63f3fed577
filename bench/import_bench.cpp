// Measures reading the metadata of a folder of photographs, as the import does for each photo
// (the file opened, its header segments read, its title, credits and shape worked out), against
// reading the same files whole, in one run, the two taking turns:
//   import_bench FOLDER
// Prints photos per second, the mean bytes read per photo and the median time of each way over
// the folder, and their ratio. Goals: at most 128 KB read per photo on average, and at least 5
// times faster than reading the files whole. Both ways read from the file cache (each file was
// read before the first timed pass), where reading whole is at its fastest.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/process_sample.h"
#include "import/photo_metadata.h"
#include "import/photo_rules.h"

using lumivane::Median;

namespace {

using Clock = std::chrono::steady_clock;

struct Pass {
  double seconds = 0;
  std::uint64_t bytes = 0;
  int read = 0;    // photos whose metadata was read
  int panoramas = 0;
  std::size_t textBytes = 0;  // keeps the optimiser from dropping the work
};

Pass ReadMetadata(const std::vector<std::string>& files) {
  Pass pass;
  const auto start = Clock::now();
  for (const std::string& path : files) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) continue;
    lumivane::FileJpegBytes bytes(file);
    const auto meta = lumivane::ReadPhotoMetadata(bytes);
    std::fclose(file);
    if (!meta) continue;
    ++pass.read;
    pass.bytes += meta->bytesRead;
    pass.textBytes += lumivane::PhotoTitle(*meta, path).size() + lumivane::PhotoCredits(*meta, "").size();
    pass.panoramas += lumivane::IsPanoramaPhoto(*meta) ? 1 : 0;
  }
  pass.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return pass;
}

Pass ReadWhole(const std::vector<std::string>& files) {
  Pass pass;
  std::vector<char> buffer(1 << 20);
  const auto start = Clock::now();
  for (const std::string& path : files) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) continue;
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), file)) > 0) pass.bytes += n;
    std::fclose(file);
    ++pass.read;
  }
  pass.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return pass;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: import_bench FOLDER\n");
    return 2;
  }
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
    if (entry.is_regular_file() && entry.path().extension() == ".jpg") files.push_back(entry.path().string());
  }
  std::sort(files.begin(), files.end());
  if (files.size() < 200) {
    std::fprintf(stderr, "import_bench: %zu photos in %s, at least 200 wanted\n", files.size(), argv[1]);
    return 2;
  }

  const int runs = 9;
  ReadWhole(files);  // into the file cache
  Pass metadata, whole;
  std::vector<double> metadataSeconds, wholeSeconds;
  for (int r = 0; r < runs; ++r) {
    metadata = ReadMetadata(files);
    whole = ReadWhole(files);
    metadataSeconds.push_back(metadata.seconds);
    wholeSeconds.push_back(whole.seconds);
  }
  const double ours = Median(metadataSeconds);
  const double theirs = Median(wholeSeconds);
  const double photos = static_cast<double>(files.size());
  const double meanKb = static_cast<double>(metadata.bytes) / photos / 1024.0;
  const double wholeMeanKb = static_cast<double>(whole.bytes) / photos / 1024.0;
  const double speedup = theirs / ours;
  std::printf("%zu photos (%d read, %d panoramas), medians of %d runs each:\n", files.size(), metadata.read,
              metadata.panoramas, runs);
  std::printf("  %-22s %10s %12s %14s\n", "", "seconds", "photos/s", "KB per photo");
  std::printf("  %-22s %10.4f %12.0f %14.1f\n", "metadata (import)", ours, photos / ours, meanKb);
  std::printf("  %-22s %10.4f %12.0f %14.1f\n", "files read whole", theirs, photos / theirs, wholeMeanKb);
  std::printf("  speed-up %.1f x, bytes read %.4f of the files'\n", speedup,
              static_cast<double>(metadata.bytes) / static_cast<double>(whole.bytes));
  const bool met = meanKb <= 128.0 && speedup >= 5.0 && metadata.read == static_cast<int>(files.size());
  std::printf(met ? "goals met: <= 128 KB per photo, >= 5 x faster than reading whole, every photo read\n"
                  : "GOALS MISSED: <= 128 KB per photo, >= 5 x faster than reading whole, every photo read\n");
  return met ? 0 : 1;
}
