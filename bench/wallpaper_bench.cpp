// Measures the wallpaper conversion against djpeg writing the same bitmap, in one run:
//   wallpaper_bench CONVERTER PICTURE.jpg... 
// Each command runs as its own process, the two taking turns; for each picture the median wall
// time and the peak resident memory of each are compared and printed as ratios (ours / djpeg's).
#include <unistd.h>

#include <algorithm>

#include "bench/process_sample.h"
#include <cstdio>
#include <string>
#include <vector>

using lumivane::Median;
using lumivane::RunMeasured;

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: wallpaper_bench CONVERTER PICTURE.jpg...\n");
    return 2;
  }
  const std::string converter = argv[1];
  const std::string out = "/tmp/lumivane-bench-" + std::to_string(getpid()) + ".bmp";
  const int runs = 9;
  int status = 0;
  std::printf("%-40s %10s %10s %8s %10s %10s %8s\n", "picture", "ours s", "djpeg s", "time", "ours KB",
              "djpeg KB", "memory");
  for (int i = 2; i < argc; ++i) {
    const std::string picture = argv[i];
    std::vector<double> ours, theirs;
    long oursRss = 0, theirsRss = 0;
    RunMeasured({converter, picture, out});  // warm the file cache
    for (int r = 0; r < runs; ++r) {
      const auto a = RunMeasured({converter, picture, out});
      const auto b = RunMeasured({"djpeg", "-bmp", "-outfile", out, picture});
      ours.push_back(a.seconds);
      theirs.push_back(b.seconds);
      oursRss = std::max(oursRss, a.maxRssKb);
      theirsRss = std::max(theirsRss, b.maxRssKb);
    }
    const double timeRatio = Median(ours) / Median(theirs);
    const double memoryRatio = static_cast<double>(oursRss) / static_cast<double>(theirsRss);
    std::printf("%-40s %10.4f %10.4f %8.3f %10ld %10ld %8.3f\n", picture.substr(picture.rfind('/') + 1).c_str(),
                Median(ours), Median(theirs), timeRatio, oursRss, theirsRss, memoryRatio);
    if (timeRatio > 0.6 || memoryRatio > 0.2) status = 1;
  }
  unlink(out.c_str());
  // What stands between these ratios and their goals: bench/README.md, "Where the memory goes".
  std::printf(status == 0 ? "goals met: time ratio <= 0.6, memory ratio <= 0.2\n"
                          : "GOALS MISSED: time ratio <= 0.6, memory ratio <= 0.2\n");
  return status;
}
