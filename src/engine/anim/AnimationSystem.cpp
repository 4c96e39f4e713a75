/*
 * In the animation phase, advances the listed clip animators first and then the skeletons, each
 * through its own GuardEachFrame.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/ClipAnimator.h"
#include "engine/anim/SkeletonAnimation.h"

namespace zen {

void AnimationSystem::Run(Phase phase) {
  if (phase != Phase::Animation) return;
  const auto advance = [](auto& animator) {
    animator.GuardEachFrame("its animation", [&] { animator.Advance(); });
  };
  clips.ForEach(advance);
  skeletons.ForEach(advance);
}

}  // namespace zen
