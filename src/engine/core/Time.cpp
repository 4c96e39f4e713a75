/*
 * Advances the shared frame clock by one clamped and scaled step, and reads the date from a
 * replaceable source.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace zen {
namespace {

std::function<WallClock::TimePoint()> sClockSource;

}  // namespace

Time::State Time::sState;

void Time::BeginFrame(float realSeconds) {
  // A stall of 2 s counts as 0.1 s, which at scale 0.5 moves the game by 0.05 s.
  sState.unscaledDelta = std::clamp(realSeconds, 0.F, kMaxDelta);
  sState.delta = sState.unscaledDelta * sState.scale;
  sState.unscaledNow += sState.unscaledDelta;
  sState.now += sState.delta;
  ++sState.frame;
}

WallClock::TimePoint WallClock::Now() {
  if (sClockSource) return sClockSource();
  return std::chrono::floor<TimePoint::duration>(std::chrono::system_clock::now());
}

void WallClock::SetSource(std::function<TimePoint()> source) { sClockSource = std::move(source); }

}  // namespace zen
