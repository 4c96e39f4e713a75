#pragma once

// Small behaviours that the templates of skills and effects carry.

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace zen {

class BaseSkill;
class SkeletonAnimation;

/// Shows its effects two by two, once in its life.
class PairedEffectsSkill final : public Behaviour {
 public:
  void Describe(Fields& fields) override { fields("effects", effects); }
  void Validate(const Data& source, Reader& reader) override;
  void Start() override { StartRoutine(CRActiveStuff()); }

 private:
  Routine CRActiveStuff();

  std::vector<Ref<Object>> effects;
};

/// Plays one animation, and after a delay another. Shown again, it switches at once.
class AnimationSwitchSkill final : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  /// Both names are animations of its skeleton.
  void Need(Needs& needs) override;
  void OnEnable() override { Play(startAnimName); }
  void Start() override { Play(startAnimName); }
  void Update() override;
  void OnDisable() override { Play(startAnimName); }

  void ChangeAnimation() const { Play(animName); }

 private:
  void Play(const std::string& name) const;

  Maybe<Ref<SkeletonAnimation>> animator;
  std::string startAnimName;
  std::string animName;
  Countdown timer;
};

/// Leaves an effect at its skill's owner, once in its life. The effect must end itself.
class DecoyFireBall final : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void Start() override;

 private:
  Maybe<Ref<Object>> fakeFireBallPrefab;
  Ref<BaseSkill> baseSkill;
  /// In the frame of the owner's body.
  Vec2 fxOffset{};
};

/// Adds `scaleSpeed` a second to its object's scale, for a time.
class GrowingSphere final : public Behaviour {
 public:
  void Describe(Fields& fields) override { fields("scaleTime", scaleTime)("scaleSpeed", scaleSpeed); }
  void Update() override;

 private:
  Countdown scaleTime;
  float scaleSpeed = 0;
};

}  // namespace zen
