// Measures showing a picture in the configuration program's 400 x 300 preview against djpeg
// decoding the same file in full (its output thrown away), each as its own process, taking turns:
//   preview_bench PREVIEW_SHOW PHOTO.jpg
// Prints the median time ratio (goal: at most 0.8).
#include <cstdio>
#include <string>
#include <vector>

#include "bench/process_sample.h"

using lumivane::Median;
using lumivane::RunMeasured;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: preview_bench PREVIEW_SHOW PHOTO.jpg\n");
    return 2;
  }
  const std::string show = argv[1];
  const std::string photo = argv[2];
  const int runs = 25;
  std::vector<double> ours, theirs;
  RunMeasured({show, photo});
  for (int r = 0; r < runs; ++r) {
    ours.push_back(RunMeasured({show, photo}).seconds);
    theirs.push_back(RunMeasured({"djpeg", "-ppm", "-outfile", "/dev/null", photo}).seconds);
  }
  const double ratio = Median(ours) / Median(theirs);
  std::printf("Showing a picture in the 400 x 300 preview (load, decode at the drawn size, fit, draw off screen)\n"
              "against djpeg's full decode, medians of %d runs each:\n  preview %.4f s, djpeg %.4f s, ratio %.3f "
              "(goal: at most 0.8)\n",
              runs, Median(ours), Median(theirs), ratio);
  std::printf(ratio <= 0.8 ? "goal met\n" : "GOAL MISSED\n");
  return ratio <= 0.8 ? 0 : 1;
}
