/*
 * Knocks a fighter back, lightly or hard. The shared base turns hitData into a direction and a
 * speed, slides the body, and recovers once the stun time is over. EnterState starts a reaction,
 * and ReloadState restarts it for a further hit, which resets the clock and so prolongs the stun.
 * The hard state adds bounces, a landing and a roll for a critical hit. Both calls read hitData,
 * so it has to be filled in first.
 */
#include "fight/states/CharacterHitStates.h"

#include "data/GlobalInfo.h"
#include "engine/core/Random.h"
#include "fight/camera/Jolt.h"
#include "fight/effects/FighterEffectSpam.h"
#include "fight/fighter/AnimationIndex.h"
#include "fight/fighter/BaseCharacter.h"
#include "fight/fighter/FighterMoveController2D.h"

namespace zen {
namespace {

/// Only the first hit of a series has it, so that a combo doesn't push its victim out of reach.
constexpr float kFirstHitSpeed = 150;
constexpr Jolt kStaggerShake{3.5F, 0.5F};
constexpr float kGroundSmashDelay = 0.3F;
constexpr float kGroundSmashBrake = 10;

int AnyOf(std::span<const int> animations) {
  // The list must not be empty, or there is no element to return.
  return animations[Random::Range(0, static_cast<int>(animations.size()))];
}

}  // namespace

void CharacterHitState::CheckNextState() {
  // A dead fighter doesn't recover here, however long the stun has run.
  if (!_parent.isDead() && _runStateTime > hitData.stunTime) Recover();
}

void CharacterHitState::StartKnockBack(float extraSpeed) {
  // Multiplied axis by axis: if away from the opponent is (1, 0), a push of (3, 4) gives the
  // direction (0.6, 0) and a speed of 5 before any extra.
  hitDirection = -_parent.GetOpDirection() * Normalized(hitData.pushVector);
  _hitSpeed = Length(hitData.pushVector) + extraSpeed;
  _runStateTime = 0;
  Slide();
}

void CharacterHitState::Slide() const {
  Mover().move(hitDirection * _hitSpeed * Time::Delta(), ID() == StateID::HitHardStateID);
}

void CharacterHitState::SlowDown() {
  // The loss is proportional: friction 5 takes a tenth in 0.02 seconds. The lower bound keeps a
  // long frame from reversing the slide.
  _hitSpeed = std::max(_hitSpeed - hitData.friction * _hitSpeed * Time::Delta(), 0.F);
}

void CharacterHitNormalState::EnterState() {
  SetPlaySpeed(1);
  SetTrailBehind(true);
  Flinch(AnyOf(AnimationIndex::HIT_NORMAL_0), false);
  StartKnockBack(kFirstHitSpeed);
  kStaggerShake.Start();
}

void CharacterHitNormalState::ReloadState(const ReloadStateParam* /*reloadData*/) {
  if (_parent.isDead()) return;
  // Only a further hit can bring the looping stun; the hit that opens the state shows a plain
  // flinch.
  const bool stunned = hitData.index == HitDataIndexName::ULTIMATE_MOVE_2;
  Flinch(stunned ? AnimationIndex::STUN : AnyOf(AnimationIndex::HIT_NORMAL_0), stunned);
  StartKnockBack();
}

void CharacterHitNormalState::Flinch(int animation, bool loop) const {
  _parent.ForceFacingEnemy();
  // Passing through another animation makes the flinch start from its beginning.
  _parent.PlayAnimation(_parent.normalSkillAnim);
  _parent.PlayAnimation(animation, loop);
}

void CharacterHitNormalState::ExcuseState() {
  // The slide ends at moveTime, but the clock runs on for CheckNextState to compare with stunTime.
  if (_runStateTime < hitData.moveTime) {
    Slide();
    SlowDown();
  }
  _runStateTime += Time::Delta();
}

void CharacterHitHardState::EnterState() {
  Tumble();
  StartKnockBack();
  mLastHitName = hitData.index;
  mSameHitTime = 1;
}

void CharacterHitHardState::ReloadState(const ReloadStateParam* /*reloadData*/) {
  if (_parent.isDead()) return;
  Tumble();
  _parent.UpdateFacingEnemy();
  StartKnockBack();
  // Compared with the hit that opened the state: DASH_ATK and then another makes 2, while a
  // different index goes back to 1. The roll below reads this count, so it has to follow.
  mSameHitTime = hitData.index == mLastHitName ? mSameHitTime + 1 : 1;
  if (RollCriticalHit()) BaseCharacter::CriticalHitCameraEffect(*_parent.Opponent());
}

void CharacterHitHardState::Tumble() const {
  _parent.ForceFacingEnemy();
  _parent.PlayAnimation(AnyOf(AnimationIndex::HIT_HARD));
  StartTrail();
}

bool CharacterHitHardState::RollCriticalHit() const {
  const bool secondDashHit = mLastHitName == HitDataIndexName::DASH_ATK && mSameHitTime == 2;
  // The number is drawn last, so only a qualifying hit uses one. A chance of 30 wins on 0 to 29.
  return hitData.showSlowMotion && secondDashHit && Random::Range(0, 100) < GlobalInfo::SlowFXChance;
}

void CharacterHitHardState::ExcuseState() {
  if (_runStateTime < hitData.moveTime) {
    // Bouncing and landing change the direction, so they come before the slide that uses it.
    Bounce();
    if (Mover().becameGroundedThisFrame()) Land();
    Slide();
    SlowDown();
  } else {
    StopTrail();
  }
  _runStateTime += Time::Delta();
}

void CharacterHitHardState::Bounce() {
  // Where the camera's reach ends, the mover holds the body, and there is nothing to bounce off.
  if (hitDirection.x != 0 && (Mover().hitWall() || Mover().stoppedAtWall())) {
    // The effect needs the direction of the impact, so it is spawned before the reversal.
    _parent.effectSpam->SpawnWallHitFX(_parent.Position(), hitDirection.x);
    hitDirection.x = -hitDirection.x;
  }
  if (Mover().hitSky() || Mover().stoppedAtSky()) hitDirection.y = -hitDirection.y;
}

void CharacterHitHardState::Land() {
  hitDirection.x = 0;
  _parent.PlayAnimation(AnimationIndex::DEAD);
  _parent.UpdateFacingEnemy();
  // Stopping the earlier routine means two landings within the delay give one smash and brake the
  // speed once.
  Behaviour::StopTask(mBreakGroundEffect);
  mBreakGroundEffect = _parent.StartRoutine(CRGroundSmash(kGroundSmashDelay));
}

Routine CharacterHitHardState::CRGroundSmash(float delay) {
  co_await Wait(delay);
  while (!Mover().isGrounded()) co_await NextFrame();
  _parent.effectSpam->SpawnGroundSmashFX();
  // Leaves a tenth of the speed, so 200 becomes 20.
  _hitSpeed /= kGroundSmashBrake;
}

void CharacterHitHardState::ExitState() {
  StopTrail();
  CharacterHitState::ExitState();
  mLastHitName = HitDataIndexName::NONE;
  mSameHitTime = 0;
}

}  // namespace zen
