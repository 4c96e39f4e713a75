#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace zen {
class SkeletonAnimation;
}

namespace zen::Quillon::Anim {

struct AutoAnimInfo {
  void Describe(Fields& fields) { fields("name", name)("loop", loop)("duration", duration); }

  /// Empty for a pause in the setup pose.
  std::string name;
  bool loop = false;
  /// Without one, an animation gets its own length, and a looping one no time at all.
  float duration = 0;
};

/// Plays a list of animations on a puppet, from the top each time its object becomes active.
class QuillonSkeletonAutoAnim final : public Behaviour {
 public:
  void Describe(Fields& fields) override { fields("AnimFlowData", AnimFlowData); }
  void Need(Needs& needs) override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;

  void SetAnimationPlayer(SkeletonAnimation* player);

  std::vector<AutoAnimInfo> AnimFlowData;

 private:
  Routine PlayFlow();

  Ref<SkeletonAnimation> mAnimationPlayer;
  bool _isInit = false;
};

}  // namespace zen::Quillon::Anim

namespace zen {
using Quillon::Anim::AutoAnimInfo;
using Quillon::Anim::QuillonSkeletonAutoAnim;
}  // namespace zen
