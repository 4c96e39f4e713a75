#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace zen {

/// A generator of our own, because the standard distributions differ from one library to the next.
class RandomStream {
 public:
  explicit constexpr RandomStream(std::uint64_t seed = 0) : mState(seed) {}

  /// Never `to`, unless it equals `from`. The bounds may be reversed.
  int Range(int from, int to);
  /// Both bounds included, in either order.
  float Range(float from, float to) { return LerpUnclamped(from, to, Value()); }
  /// From 0 to 1, both included.
  float Value();
  Vec2 InsideUnitCircle();

 private:
  std::uint64_t Next();

  std::uint64_t mState;
};

namespace Random {

/// Seeds both streams.
void Seed(std::uint64_t seed);
/// Decides everything that happens in the game.
RandomStream& Game();
/// For what only shows, so that a prettier effect never changes a fight.
RandomStream& Particles();

inline int Range(int from, int to) { return Game().Range(from, to); }
inline float Range(float from, float to) { return Game().Range(from, to); }
inline float Value() { return Game().Value(); }

}  // namespace Random
}  // namespace zen
