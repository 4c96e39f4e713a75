#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace zen {

/// Frame time, in seconds. Unless it says "unscaled", it follows the time scale.
class Time {
 public:
  static constexpr float kFixedDelta = 0.02F;
  static constexpr float kMaxDelta = 0.1F;

  static float Delta() { return sState.delta; }
  static float UnscaledDelta() { return sState.unscaledDelta; }
  static double Now() { return sState.now; }
  static double UnscaledNow() { return sState.unscaledNow; }
  static std::int64_t Frame() { return sState.frame; }

  static float Scale() { return sState.scale; }
  /// Takes effect from the next frame.
  static void SetScale(float scale) { sState.scale = scale; }
  static int TargetFrameRate() { return sState.targetFrameRate; }
  static void SetTargetFrameRate(int rate) { sState.targetFrameRate = rate; }

 private:
  friend class World;

  struct State {
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    std::int64_t frame = 0;
    float scale = 1;
    int targetFrameRate = 30;
  };

  static void BeginFrame(float realSeconds);

  static State sState;
};

/// The date and time in UTC: the system's, unless a test or the driver supplies its own.
class WallClock {
 public:
  /// Microseconds, because the usual nanoseconds only span five centuries.
  using TimePoint = std::chrono::sys_time<std::chrono::microseconds>;

  static TimePoint Now();
  /// An empty source goes back to the system's clock.
  static void SetSource(std::function<TimePoint()> source);
};

/// A timer that remembers the length its template gave it.
class Countdown {
 public:
  constexpr Countdown(float seconds = 0) : mDuration(seconds), mRemaining(seconds) {}

  /// Counts one frame down and tells whether the time is up.
  bool Tick(float delta = Time::Delta()) {
    mRemaining -= delta;
    return Done();
  }
  bool Done() const { return mRemaining <= 0; }
  void Rearm() { mRemaining = mDuration; }
  /// Changes what is left of this run only.
  void SetRemaining(float seconds) { mRemaining = seconds; }

  float Remaining() const { return mRemaining; }
  float Duration() const { return mDuration; }
  float Elapsed() const { return mDuration - mRemaining; }

 private:
  float mDuration;
  float mRemaining;
};

}  // namespace zen
