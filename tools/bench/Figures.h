#pragma once

// Each measured process prints one "name value" line per figure, and "ready 0" as soon as it shows what it
// was launched to show.

#include <cstdio>
#include <fstream>
#include <string>

namespace zen::Figures {

inline void Print(const std::string& name, double value) {
  std::printf("%s %f\n", name.c_str(), value);
  std::fflush(stdout);
}

inline void PrintPeakMemory(const std::string& name = "peak_mb") {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == "VmHWM:") status >> kilobytes;
  }
  Print(name, kilobytes / 1024);
}

}  // namespace zen::Figures
