/*
 * Generates repeatable random numbers from two separate streams, so that drawing from one never
 * shifts the other.
 */
#include "engine/core/Random.h"

namespace zen {
namespace {

RandomStream sGame;
RandomStream sParticles;

}  // namespace

// SplitMix64.
std::uint64_t RandomStream::Next() {
  std::uint64_t z = mState += 0x9E3779B97F4A7C15U;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9U;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBU;
  return z ^ (z >> 31);
}

int RandomStream::Range(int from, int to) {
  // An empty span would make the modulo below divide by zero.
  if (from == to) return from;
  // Taken in 64 bits, because the distance between two ints can overflow an int.
  const auto span = static_cast<std::uint64_t>(std::abs(std::int64_t{to} - from));
  const auto offset = static_cast<std::int64_t>(Next() % span);
  // `Range(5, 2)` has a span of 3 and gives 5, 4 or 3.
  return static_cast<int>(from < to ? from + offset : from - offset);
}

float RandomStream::Value() {
  constexpr std::uint64_t kSteps = (1 << 24) - 1;  // all that a float holds exactly
  return static_cast<float>(Next() & kSteps) / kSteps;
}

Vec2 RandomStream::InsideUnitCircle() {
  const Vec2 direction = DirectionOf(Range(0.F, 360.F));
  // Area grows with the square of the radius, so the root spreads points evenly: a quarter of them
  // land within half the radius.
  return direction * std::sqrt(Value());
}

void Random::Seed(std::uint64_t seed) {
  sGame = RandomStream(seed);
  sParticles = RandomStream(~seed);
}

RandomStream& Random::Game() { return sGame; }
RandomStream& Random::Particles() { return sParticles; }

}  // namespace zen
