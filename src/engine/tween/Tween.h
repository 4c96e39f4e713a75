#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace zen {

struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle to a tween, harmless once that has ended. A tween reads its start value when its delay is over,
/// eases out quadratically unless told otherwise, and ends with its target, active or not.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// With `Yoyo`, out and back count as two.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  /// Runs on while the game is paused.
  Tween SetUnscaled() const;
  Tween OnComplete(std::function<void()> callback) const;

  /// For a sequence: plays `step` after the steps so far. Set the step up first.
  Tween Append(Tween step) const;
  Tween AppendInterval(float seconds) const;

  bool IsActive() const { return State() != nullptr; }
  /// Stops it where it is, without `OnComplete`.
  void Kill() const;

 private:
  friend class TweenSystem;

  Tween(std::uint32_t slot, std::uint32_t generation) : mSlot(slot), mGeneration(generation) {}
  TweenState* State() const;

  std::uint32_t mSlot = 0;
  std::uint32_t mGeneration = 0;
};

namespace Tweens {

/// Moves any value. Callbacks that capture no more than two pointers cost no allocation.
Tween To(const Tracked& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
         float seconds);

/// Moves a number; `get` and `set` are called with the target.
template <class T, class Get, class Set>
Tween Float(T& target, Get get, Set set, float end, float seconds) {
  return To(
      target, [&target, get] { return Vec2(std::invoke(get, target)); },
      [&target, set](Vec2 value) { std::invoke(set, target, value.x); }, Vec2(end), seconds);
}

/// Fades anything with a `color` field.
template <class T>
Tween Fade(T& target, float alpha, float seconds) {
  return Float(
      target, [](T& t) { return t.color.a; }, [](T& t, float a) { t.color.a = a; }, alpha, seconds);
}

Tween Move(Object& target, Vec2 position, float seconds);
Tween MoveLocal(Object& target, Vec2 position, float seconds);
Tween MoveAnchored(Object& target, Vec2 position, float seconds);
Tween Scale(Object& target, Vec2 scale, float seconds);
inline Tween Scale(Object& target, float scale, float seconds) { return Scale(target, Vec2(scale), seconds); }
/// To a local angle, through every full turn on the way.
Tween Rotate(Object& target, float degrees, float seconds);

struct ShakeOptions {
  float strength = 1;
  /// Swings a second.
  float vibrato = 10;
  /// How far, in degrees, a swing may stray from straight back.
  float randomness = 90;
};
/// Fades out and ends where it began.
Tween ShakePosition(Object& target, float seconds, ShakeOptions options);

/// Plays the steps given to `Append` one after another.
Tween Sequence(const Tracked& target);

/// Stops every tween of that target. An object and each of its behaviours are different targets.
void Kill(const Tracked& target);

}  // namespace Tweens
}  // namespace zen
