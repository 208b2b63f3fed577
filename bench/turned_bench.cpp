// Measures what standing a photograph upright costs: each path of the suite run on a photograph
// and on the same photograph tagged with an EXIF orientation that swaps its sides, each as its
// own process, taking turns:
//   turned_bench WALLPAPER_CONVERT SAVER_SHOW PREVIEW_SHOW UPRIGHT.jpg TURNED.jpg
// Prints, for the wallpaper bitmap, the saver's prepared picture (1920 x 1080) and the preview,
// the peak memory of the turned photograph against the upright one (goal: at most 1.2).
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/process_sample.h"

using lumivane::RunMeasured;

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: turned_bench WALLPAPER_CONVERT SAVER_SHOW PREVIEW_SHOW UPRIGHT.jpg TURNED.jpg\n");
    return 2;
  }
  const std::string upright = argv[4];
  const std::string turned = argv[5];
  const std::string out = "/tmp/lumivane-turned-bench-" + std::to_string(getpid()) + ".bmp";
  struct Path {
    const char* name;
    std::vector<std::string> before;  // the command up to the picture
    std::vector<std::string> after;   // and after it
  } const paths[] = {
      {"wallpaper bitmap", {argv[1]}, {out}},
      {"saver, 1920x1080", {argv[2]}, {"1920", "1080", "stretch"}},
      {"preview, 400x300", {argv[3]}, {}},
  };
  int status = 0;
  std::printf("  %-20s %12s %12s %8s\n", "path", "upright KB", "turned KB", "ratio");
  for (const Path& path : paths) {
    long peak[2] = {0, 0};
    for (int r = 0; r < 3; ++r) {
      for (int t = 0; t < 2; ++t) {
        std::vector<std::string> args = path.before;
        args.push_back(t == 0 ? upright : turned);
        args.insert(args.end(), path.after.begin(), path.after.end());
        const auto sample = RunMeasured(args);
        if (!sample.ok) status = 1;
        peak[t] = std::max(peak[t], sample.maxRssKb);
      }
    }
    const double ratio = static_cast<double>(peak[1]) / static_cast<double>(peak[0]);
    std::printf("  %-20s %12ld %12ld %8.3f\n", path.name, peak[0], peak[1], ratio);
    if (ratio > 1.2) status = 1;
  }
  unlink(out.c_str());
  std::printf(status == 0 ? "goal met: turned at most 1.2 of upright\n" : "GOAL MISSED: turned at most 1.2 of upright\n");
  return status;
}
