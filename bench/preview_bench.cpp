// Measures showing a picture in the configuration program's 400 x 300 preview against djpeg
// decoding the same file in full (its output thrown away), each as its own process, taking turns:
//   preview_bench PREVIEW_SHOW PHOTO.jpg [PHOTO.jpg...]
// Prints the median time ratio of each photo (goal: at most 0.25).
#include <cstdio>
#include <string>
#include <vector>

#include "bench/process_sample.h"

using lumivane::Median;
using lumivane::RunMeasured;

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: preview_bench PREVIEW_SHOW PHOTO.jpg [PHOTO.jpg...]\n");
    return 2;
  }
  constexpr double kGoal = 0.25;
  const std::string show = argv[1];
  const int runs = 25;
  int status = 0;
  std::printf("Showing a picture in the 400 x 300 preview (load, decode at the drawn size, fit, draw off screen)\n"
              "against djpeg's full decode, medians of %d runs each (goal: at most %.2f):\n",
              runs, kGoal);
  for (int i = 2; i < argc; ++i) {
    const std::string photo = argv[i];
    std::vector<double> ours, theirs;
    RunMeasured({show, photo});
    for (int r = 0; r < runs; ++r) {
      ours.push_back(RunMeasured({show, photo}).seconds);
      theirs.push_back(RunMeasured({"djpeg", "-ppm", "-outfile", "/dev/null", photo}).seconds);
    }
    const double ratio = Median(ours) / Median(theirs);
    const std::string name = photo.substr(photo.find_last_of('/') + 1);
    std::printf("  %-40s preview %.4f s, djpeg %.4f s, ratio %.3f%s\n", name.c_str(), Median(ours), Median(theirs),
                ratio, ratio > kGoal ? "  MISSED" : "");
    if (ratio > kGoal) status = 1;
  }
  std::printf(status == 0 ? "goal met\n" : "GOAL MISSED\n");
  return status;
}
