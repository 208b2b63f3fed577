// Runs a command as its own process and measures it: wall time and peak resident memory.
#pragma once

#include <string>
#include <vector>

namespace lumivane {

struct ProcessSample {
  double seconds;     // wall time
  double cpuSeconds;  // user and system time
  long maxRssKb;
  bool ok;
};

ProcessSample RunMeasured(const std::vector<std::string>& args);
double Median(std::vector<double> values);

}  // namespace lumivane
