// Measures the wallpaper conversion against djpeg writing the same bitmap, in one run:
//   wallpaper_bench CONVERTER PICTURE.jpg... 
// Each command runs as its own process, the two taking turns; for each picture the median wall
// time and the peak resident memory of each are compared and printed as ratios (ours / djpeg's).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Sample {
  double seconds;
  long maxRssKb;
};

Sample RunOnce(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const auto end = std::chrono::steady_clock::now();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s failed\n", args[0].c_str());
  }
  return {std::chrono::duration<double>(end - start).count(), usage.ru_maxrss};
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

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
    RunOnce({converter, picture, out});  // warm the file cache
    for (int r = 0; r < runs; ++r) {
      const Sample a = RunOnce({converter, picture, out});
      const Sample b = RunOnce({"djpeg", "-bmp", "-outfile", out, picture});
      ours.push_back(a.seconds);
      theirs.push_back(b.seconds);
      oursRss = std::max(oursRss, a.maxRssKb);
      theirsRss = std::max(theirsRss, b.maxRssKb);
    }
    const double timeRatio = Median(ours) / Median(theirs);
    const double memoryRatio = static_cast<double>(oursRss) / static_cast<double>(theirsRss);
    std::printf("%-40s %10.4f %10.4f %8.3f %10ld %10ld %8.3f\n", picture.substr(picture.rfind('/') + 1).c_str(),
                Median(ours), Median(theirs), timeRatio, oursRss, theirsRss, memoryRatio);
    if (timeRatio > 1.05 || memoryRatio > 1.0) status = 1;
  }
  unlink(out.c_str());
  std::printf(status == 0 ? "goals met: time ratio <= 1.05, memory ratio <= 1.0\n"
                          : "GOALS MISSED: time ratio <= 1.05, memory ratio <= 1.0\n");
  return status;
}
