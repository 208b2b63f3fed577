// Measures showing a picture in the screen saver against djpeg decoding the same file in full
// (its output thrown away), each as its own process, taking turns:
//   saver_bench SAVER_SHOW PHOTO.jpg PANORAMA.jpg [SAVER_MONITORS_SHOW [BASELINE.jpg]]
// Prints the median time ratio for the photograph (a progressive one) on a 1920 x 1080 and a
// 1024 x 768 screen, and for BASELINE.jpg (a baseline one, as most phones write them) when given
// (goal: at most 0.6 each; two threads that split a progressive decode reach about 0.5), the
// median time from a tick to the picture drawn when the picture was
// prepared during the interval before it, against the same djpeg run (goal: at most 0.1), and the
// peak memory of panning the panorama on a 1024 x 768 screen against the panorama's full-size
// decoded size (goal: at most half). With SAVER_MONITORS_SHOW: the peak memory of the pictures on
// one, two and three monitors (goal: each added monitor adds at most its screen bitmaps, the
// picture on show and the next one), and the tick on each monitor's size (goal: at most 0.1).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "bench/process_sample.h"
#include "picture/jpeg_decoder.h"
#include "saver/picture_preparer.h"

using lumivane::Median;
using lumivane::RunMeasured;

namespace {

// One tick of the saver, with its picture prepared on the worker during the interval before it:
// the window cleared, the prepared picture taken, and its pixels copied into the window at their
// place (the saver's copy to the screen). Seconds.
double PreparedTick(const std::string& photo, int width, int height) {
  using Clock = std::chrono::steady_clock;
  lumivane::PicturePreparer preparer;
  const lumivane::PictureRequest request{0, photo, false, true, width, height, 1, 1};
  preparer.Prepare(request);
  while (!preparer.Ready(request)) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
  std::vector<std::uint8_t> window(stride * static_cast<std::size_t>(height));

  const auto start = Clock::now();
  std::memset(window.data(), 0, window.size());  // cleared to black
  const auto picture = preparer.Take(request);
  if (!picture || !picture->decoded) return -1;
  const lumivane::Box& box = picture->layout.box;
  const lumivane::DecodedImage& image = picture->image;
  for (int y = 0; y < image.Height(); ++y) {
    const int wy = box.top + picture->part.top + y;
    std::memcpy(window.data() + stride * static_cast<std::size_t>(wy) +
                    static_cast<std::size_t>(box.left + picture->part.left) * 3,
                image.Pixels() + image.Stride() * static_cast<std::size_t>(y), static_cast<std::size_t>(image.Width()) * 3);
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The median tick on a screen of this size and the median of djpeg's full decode of the photo,
// over the runs; false when a tick failed.
bool MedianTicks(const std::string& photo, int width, int height, int runs, double& tick, double& djpeg) {
  std::vector<double> ticks, theirs;
  for (int r = 0; r < runs; ++r) {
    const double one = PreparedTick(photo, width, height);
    if (one < 0) return false;
    ticks.push_back(one);
    theirs.push_back(RunMeasured({"djpeg", "-ppm", "-outfile", "/dev/null", photo}).seconds);
  }
  tick = Median(ticks);
  djpeg = Median(theirs);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4 || argc > 6) {
    std::fprintf(stderr, "usage: saver_bench SAVER_SHOW PHOTO.jpg PANORAMA.jpg [SAVER_MONITORS_SHOW [BASELINE.jpg]]\n");
    return 2;
  }
  const std::string show = argv[1];
  const std::string photo = argv[2];
  const std::string panorama = argv[3];
  const int runs = 25;
  int status = 0;

  constexpr double kShowGoal = 0.6;
  std::printf("Showing a picture (load, decode, layout, draw off screen) against djpeg's full decode\n"
              "(goal: at most %.1f of its wall time):\n",
              kShowGoal);
  std::printf("  %-40s %9s %9s %7s %9s %9s %7s\n", "case", "saver s", "djpeg s", "wall", "saver cpu", "djpeg cpu",
              "cpu");
  struct Screen {
    const char* name;
    const char* width;
    const char* height;
  } const screens[] = {{"1920x1080", "1920", "1080"}, {"1024x768", "1024", "768"}};
  struct Shown {
    const char* kind;
    std::string path;
  };
  std::vector<Shown> shown{{"progressive photograph", photo}};
  if (argc == 6) shown.push_back({"baseline photograph", argv[5]});
  for (const Shown& picture : shown) {
    for (const Screen& screen : screens) {
      std::vector<double> ours, theirs, oursCpu, theirsCpu;
      RunMeasured({show, picture.path, screen.width, screen.height, "stretch"});
      for (int r = 0; r < runs; ++r) {
        const auto a = RunMeasured({show, picture.path, screen.width, screen.height, "stretch"});
        const auto b = RunMeasured({"djpeg", "-ppm", "-outfile", "/dev/null", picture.path});
        ours.push_back(a.seconds);
        theirs.push_back(b.seconds);
        oursCpu.push_back(a.cpuSeconds);
        theirsCpu.push_back(b.cpuSeconds);
      }
      const double ratio = Median(ours) / Median(theirs);
      const double cpuRatio = Median(oursCpu) / Median(theirsCpu);
      std::printf("  %-40s %9.4f %9.4f %7.3f %9.4f %9.4f %7.3f%s\n",
                  (std::string(picture.kind) + " on " + screen.name).c_str(), Median(ours), Median(theirs), ratio,
                  Median(oursCpu), Median(theirsCpu), cpuRatio, ratio > kShowGoal ? "  MISSED" : "");
      if (ratio > kShowGoal) status = 1;
    }
  }

  std::printf("From a tick to the picture drawn, prepared during the interval, against djpeg's full decode:\n");
  std::printf("  %-28s %9s %9s %7s\n", "case", "tick s", "djpeg s", "ratio");
  for (const Screen& screen : screens) {
    double tick = 0, djpeg = 0;
    if (!MedianTicks(photo, std::atoi(screen.width), std::atoi(screen.height), runs, tick, djpeg)) return 2;
    const double ratio = tick / djpeg;
    std::printf("  %-28s %9.4f %9.4f %7.3f (goal: at most 0.1)\n",
                (std::string("photograph on ") + screen.name).c_str(), tick, djpeg, ratio);
    if (ratio > 0.1) status = 1;
  }

  const auto frame = lumivane::ReadJpegFrame(panorama);
  if (!frame) return 2;
  const double decodedKb = static_cast<double>(frame->width) * frame->height * frame->components / 1024.0;
  std::printf("Panning a %d x %d panorama on 1024x768 (decoded in full it takes %.0f KB):\n", frame->width,
              frame->height, decodedKb);
  for (const char* mode : {"stretch", "natural"}) {
    long peak = 0;
    for (int r = 0; r < 3; ++r) {
      peak = std::max(peak, RunMeasured({show, panorama, "1024", "768", mode, "pan"}).maxRssKb);
    }
    const double ratio = peak / decodedKb;
    std::printf("  %-8s peak memory %8ld KB, %.3f of the decoded size (goal: at most 0.5)\n", mode, peak, ratio);
    if (ratio > 0.5) status = 1;
  }
  if (argc >= 5) {
    std::printf("The photograph on every monitor (1024x768, 768x1024, 1024x768), each with its next one prepared:\n");
    long peaks[4] = {};
    for (int monitors = 1; monitors <= 3; ++monitors) {
      for (int r = 0; r < 3; ++r) {
        peaks[monitors] =
            std::max(peaks[monitors], RunMeasured({argv[4], photo, std::to_string(monitors)}).maxRssKb);
      }
      // Two bitmaps of 24 bits per added monitor: the picture on show and the next one.
      const long screenKb = 2L * 1024 * 768 * 3 / 1024;
      const long growth = monitors > 1 ? peaks[monitors] - peaks[monitors - 1] : 0;
      std::printf("  %d monitor(s): peak memory %8ld KB", monitors, peaks[monitors]);
      if (monitors > 1) {
        std::printf(", %ld KB more than %d (goal: at most its screen bitmaps, %ld KB)", growth, monitors - 1, screenKb);
        if (growth > screenKb) status = 1;
      }
      std::printf("\n");
    }
    for (const Screen& screen : {Screen{"768x1024", "768", "1024"}}) {
      double tick = 0, djpeg = 0;
      if (!MedianTicks(photo, std::atoi(screen.width), std::atoi(screen.height), runs, tick, djpeg)) return 2;
      const double ratio = tick / djpeg;
      std::printf("  tick on the portrait monitor %s: %.4f s against djpeg's %.4f s, %.3f (goal: at most 0.1)\n",
                  screen.name, tick, djpeg, ratio);
      if (ratio > 0.1) status = 1;
    }
  }
  std::printf(status == 0 ? "goals met\n" : "GOALS MISSED\n");
  return status;
}
