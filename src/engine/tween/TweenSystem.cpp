/*
 * Holds tweens in reusable slots and advances them in the Tweens phase. Run advances those outside
 * any sequence; Seek turns their time into a value and passes a sequence's time on to its steps. A
 * null target marks a tween as ended: Kill just clears it, and Run frees the slot after the pass,
 * so callbacks may kill tweens during it.
 */
#include "engine/tween/TweenSystem.h"

namespace zen {
namespace {

// Frame times that add up to the duration must end the tween, whichever way they round.
constexpr double kTolerance = 1e-6;

}  // namespace

Tween TweenSystem::Add(TweenState state) {
  if (mFree.empty()) {
    mFree.push_back(static_cast<std::uint32_t>(mSlots.size()));
    mSlots.emplace_back();
  }
  const std::uint32_t index = mFree.back();
  mFree.pop_back();
  mRunning.push_back(index);
  mSlots[index].state = std::move(state);
  // The new generation makes handles to the slot's former tween find nothing.
  return {index, ++mSlots[index].generation};
}

TweenState* TweenSystem::Find(Tween tween) {
  if (tween.mSlot >= mSlots.size()) return nullptr;
  Slot& slot = mSlots[tween.mSlot];
  return slot.generation == tween.mGeneration && slot.state.target ? &slot.state : nullptr;
}

void TweenSystem::Kill(Tween tween) {
  TweenState* const state = Find(tween);
  if (state) state->target = nullptr;
}

void TweenSystem::Kill(const Tracked& target) {
  for (const std::uint32_t index : mRunning) {
    if (mSlots[index].state.target == &target) mSlots[index].state.target = nullptr;
  }
}

void TweenSystem::Run(Phase phase) {
  if (phase != Phase::Tweens) return;
  // The count is taken first, so tweens added by callbacks start in the next frame.
  for (std::size_t i = 0, count = mRunning.size(); i < count; ++i) {
    TweenState& tween = mSlots[mRunning[i]].state;
    if (!tween.target || tween.sequence) continue;
    tween.elapsed += tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (!Log::Guard("A tween", [&] { Seek(tween, tween.elapsed); }) || tween.finished) tween.target = nullptr;
  }
  std::erase_if(mRunning, [this](std::uint32_t index) {
    TweenState& tween = mSlots[index].state;
    // A finished step keeps its slot while its sequence lives, because another loop may play it
    // again.
    if (tween.target && (!tween.sequence || Find(*tween.sequence))) return false;
    tween = {};
    mFree.push_back(index);
    return true;
  });
}

void TweenSystem::Seek(TweenState& tween, double time) {
  time -= tween.delay;
  if (time < -kTolerance || tween.finished) return;
  const double cycles = tween.duration > 0 ? time / tween.duration : 0;
  tween.finished =
      tween.loops != Tween::kForever && time + kTolerance >= double{tween.duration} * tween.loops;
  // With a duration of 2, time 2.5 is cycle 1 at t = 0.25, which Yoyo turns into 0.75. A finished
  // tween stays in its last cycle at t = 1 instead of entering a new one.
  const int cycle = tween.finished ? tween.loops - 1 : static_cast<int>(cycles);
  float t = tween.finished ? 1 : static_cast<float>(cycles - cycle);
  if (tween.loopType == LoopType::Yoyo && cycle % 2 == 1) t = 1 - t;

  if (std::exchange(tween.cycle, cycle) != cycle) Rewind(tween);
  SeekSteps(tween, t * tween.duration);
  if (tween.set) {
    // Read once and kept, so that every loop starts from the same value.
    if (!tween.start) tween.start = tween.get();
    tween.set(t == 1 ? tween.end : LerpUnclamped(*tween.start, tween.end, Eased(tween.ease, t)));
  }
  if (tween.finished && tween.onComplete) tween.onComplete();
}

void TweenSystem::SeekSteps(const TweenState& sequence, float time) {
  for (TweenState* step = Find(sequence.firstStep); step && sequence.target; step = Find(step->nextStep)) {
    Seek(*step, time);
  }
}

void TweenSystem::Rewind(const TweenState& sequence) {
  // Plays the steps to their end first, so that a frame which jumps into the next cycle doesn't
  // cut them short.
  SeekSteps(sequence, sequence.duration);
  for (TweenState* step = Find(sequence.firstStep); step; step = Find(step->nextStep)) step->finished = false;
}

}  // namespace zen
