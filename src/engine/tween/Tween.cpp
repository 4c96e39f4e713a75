/*
 * Creates tweens and changes their settings through handles. A handle holds just a slot and a
 * generation, which State looks up in the world's TweenSystem on each call, so setters on an ended
 * tween do nothing and still return the handle for chaining. A sequence is a tween without a
 * setter, whose steps form a list linked through firstStep and nextStep.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Random.h"
#include "engine/tween/TweenSystem.h"

namespace zen {
namespace {

TweenSystem& Pool() { return World::Get<TweenSystem>(); }

// The accessors are template arguments rather than captures, so each callback holds a single
// reference and stays small enough to need no allocation.
template <auto Get, auto Set>
Tween TweenTransform(Object& target, Vec2 end, float seconds) {
  return Tweens::To(
      target, [&target] { return (target.*Get)(); }, [&target](Vec2 value) { (target.*Set)(value); }, end,
      seconds);
}

}  // namespace

TweenState* Tween::State() const { return Pool().Find(*this); }

Tween Tween::SetEase(Ease ease) const {
  if (TweenState* state = State()) state->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (TweenState* state = State()) state->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (TweenState* state = State()) {
    state->loops = count;
    state->loopType = type;
  }
  return *this;
}

Tween Tween::SetUnscaled() const {
  if (TweenState* state = State()) state->unscaled = true;
  return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  if (TweenState* state = State()) state->onComplete = std::move(callback);
  return *this;
}

Tween Tween::Append(Tween step) const {
  TweenState* const sequence = State();
  TweenState* const added = step.State();
  if (!sequence || !added) return *this;
  Tween* link = &sequence->firstStep;
  while (TweenState* earlier = link->State()) link = &earlier->nextStep;
  *link = step;
  // From here on the sequence plays the step, and TweenSystem::Run no longer advances it by
  // itself.
  added->sequence = *this;
  // The delay becomes the step's place in the sequence: after 2 seconds of steps, a delay of 0.5
  // turns into 2.5. The sequence's new length is read now, so later changes to the step aren't
  // counted.
  added->delay += sequence->duration;
  sequence->duration = added->TotalTime();
  return *this;
}

Tween Tween::AppendInterval(float seconds) const {
  // Nothing plays in the gap; the next Append simply starts later.
  if (TweenState* state = State()) state->duration += seconds;
  return *this;
}

void Tween::Kill() const { Pool().Kill(*this); }

namespace Tweens {

Tween To(const Tracked& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
         float seconds) {
  return Pool().Add(
      {.target = &target, .get = std::move(get), .set = std::move(set), .end = end, .duration = seconds});
}

Tween Move(Object& target, Vec2 position, float seconds) {
  return TweenTransform<&Object::Position, &Object::SetPosition>(target, position, seconds);
}

Tween MoveLocal(Object& target, Vec2 position, float seconds) {
  return TweenTransform<&Object::LocalPosition, &Object::SetLocalPosition>(target, position, seconds);
}

Tween MoveAnchored(Object& target, Vec2 position, float seconds) {
  return TweenTransform<&Object::AnchoredPosition, &Object::SetAnchoredPosition>(target, position, seconds);
}

Tween Scale(Object& target, Vec2 scale, float seconds) {
  return To(
      target, [&target] { return target.Scale(); }, [&target](Vec2 value) { target.SetScale(value); }, scale,
      seconds);
}

Tween Rotate(Object& target, float degrees, float seconds) {
  return Float(
      target, [](Object& o) { return o.LocalAngle(); },
      [](Object& o, float angle) { o.SetLocalAngle(angle); }, degrees, seconds);
}

Tween ShakePosition(Object& target, float seconds, ShakeOptions options) {
  // At least two, since the reach is divided by swings - 1. With 5 swings the reach falls from
  // full strength through 0.75, 0.5 and 0.25 of it to 0, which is the rest position.
  const int swings = std::max(2, static_cast<int>(options.vibrato * seconds));
  const Vec2 rest = target.AnchoredPosition();
  const Tween shake = Sequence(target);
  float angle = Random::Particles().Range(0.F, 360.F);
  for (int left = swings - 1; left >= 0; --left) {
    const float reach = options.strength * static_cast<float>(left) / static_cast<float>(swings - 1);
    const Vec2 point = rest + DirectionOf(angle) * reach;
    shake.Append(MoveAnchored(target, point, seconds / static_cast<float>(swings)).SetEase(Ease::Linear));
    // Half a turn sends the next swing to the opposite side, give or take the randomness.
    angle += 180 + Random::Particles().Range(-options.randomness, options.randomness);
  }
  return shake;
}

Tween Sequence(const Tracked& target) { return Pool().Add({.target = &target}); }

void Kill(const Tracked& target) { Pool().Kill(target); }

}  // namespace Tweens
}  // namespace zen
