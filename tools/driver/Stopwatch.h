#pragma once

#include <chrono>
#include <utility>

namespace zen {

class Stopwatch {
 public:
  /// Since it was made or last asked.
  double LapMilliseconds() {
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<double, std::milli>(now - std::exchange(mLast, now)).count();
  }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point mLast = Clock::now();
};

}  // namespace zen
