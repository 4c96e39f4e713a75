#pragma once

#include "engine/scene/World.h"

namespace zen {

class ClipAnimator;
class SkeletonAnimation;

/// Advances the running animators, after the frame's updates and before its tweens.
class AnimationSystem final : public System {
 public:
  void Run(Phase phase) override;

  BehaviourList<SkeletonAnimation> skeletons;
  BehaviourList<ClipAnimator> clips;
};

}  // namespace zen
