#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/Scheduler.h"
#include "fight/fighter/HitData.h"
#include "fight/states/CharacterState.h"

namespace zen {

/// Knocks the fighter back and holds it for the hit's stun time. A message restarts it from `hitData`.
class CharacterHitState : public CharacterState {
 public:
  void CheckNextState() override;
  void ExitState() override { SetTrailBehind(false); }

  /// Set before the state is entered or reloaded. A copy, because a skill may die before its victim recovers.
  HitData hitData;

 protected:
  using CharacterState::CharacterState;

  /// The stun is over.
  virtual void Recover() { GoIdle(); }
  void StartKnockBack(float extraSpeed = 0);
  void Slide() const;
  void SlowDown();

  Vec2 hitDirection{};
  float _hitSpeed = 0;
};

/// A short stagger.
class CharacterHitNormalState : public CharacterHitState {
 public:
  explicit CharacterHitNormalState(BaseCharacter& parent)
      : CharacterHitState(StateID::HitNormalStateID, parent) {}

  void EnterState() override;
  void ExcuseState() override;
  void ReloadState(const ReloadStateParam* reloadData) override;

 private:
  void Flinch(int animation, bool loop) const;
};

/// A throw that bounces off the walls and the sky, and ends lying down if it meets the ground.
class CharacterHitHardState : public CharacterHitState {
 public:
  explicit CharacterHitHardState(BaseCharacter& parent)
      : CharacterHitState(StateID::HitHardStateID, parent) {}

  void EnterState() override;
  void ExcuseState() override;
  void ReloadState(const ReloadStateParam* reloadData) override;
  void ExitState() override;

 private:
  void Tumble() const;
  bool RollCriticalHit() const;
  void Bounce();
  void Land();
  Routine CRGroundSmash(float delay);

  TaskId mBreakGroundEffect{};
  /// The hit that began this reaction, and how often in a row it has come.
  HitDataIndexName mLastHitName = HitDataIndexName::NONE;
  int mSameHitTime = 0;
};

}  // namespace zen
