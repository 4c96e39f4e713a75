#include "platform/window/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace zen {

float FramePacer::WaitForFrame(int framesPerSecond) {
  const Clock::duration period =
      framesPerSecond > 0 ? Clock::duration(std::chrono::seconds(1)) / framesPerSecond : Clock::duration{};
  // From when the last frame was due, so that oversleeping doesn't add up; but lost time isn't made up for.
  mDue = std::max(mDue + period, Clock::now());
  std::this_thread::sleep_until(mDue);
  const Clock::time_point now = Clock::now();
  return std::chrono::duration<float>(now - std::exchange(mLast, now)).count();
}

}  // namespace zen
