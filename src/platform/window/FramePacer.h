#pragma once

#include <chrono>

namespace zen {

/// Holds the frames to a rate by sleeping.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and returns the seconds since the last one. A rate of zero or
  /// less sets no limit.
  float WaitForFrame(int framesPerSecond);

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point mLast = Clock::now();
  Clock::time_point mDue = mLast;
};

}  // namespace zen
