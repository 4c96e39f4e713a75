#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace zen {

struct TweenState {
  Ref<const Tracked> target;
  std::function<Vec2()> get;
  std::function<void(Vec2)> set;
  std::function<void()> onComplete;
  std::optional<Vec2> start;
  Vec2 end{};
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  double elapsed = 0;

  // A sequence is the head of a chain of steps, which it alone advances.
  Tween firstStep;
  Tween nextStep;
  std::optional<Tween> sequence;
  bool finished = false;
  int cycle = 0;

  float TotalTime() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }
};

/// Holds and advances the tweens. Slots are reused, so a warm game allocates nothing for them.
class TweenSystem final : public System {
 public:
  Tween Add(TweenState state);
  TweenState* Find(Tween tween);
  void Kill(Tween tween);
  void Kill(const Tracked& target);
  void Run(Phase phase) override;

 private:
  struct Slot {
    TweenState state;
    std::uint32_t generation = 0;
  };

  void Seek(TweenState& tween, double time);
  void SeekSteps(const TweenState& sequence, float time);
  void Rewind(const TweenState& sequence);

  std::deque<Slot> mSlots;  // a deque, because a callback may add tweens while its own is in use
  std::vector<std::uint32_t> mFree;
  std::vector<std::uint32_t> mRunning;  // oldest first, so that the newest tween of a value wins
};

}  // namespace zen
