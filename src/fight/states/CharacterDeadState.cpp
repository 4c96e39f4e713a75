/*
 * Plays out a defeat from the fall to the resting body. A grounded fighter collapses on entry,
 * while one in the air falls under gravity and drag in ExcuseState. Below the landing height the
 * body is detached, lowered and pinned in place each frame, until reborn is set.
 */
#include "fight/states/CharacterDeadState.h"

#include "data/GameData.h"
#include "fight/BattleInformation.h"
#include "fight/camera/BattleCamera.h"
#include "fight/effects/FighterEffectSpam.h"
#include "fight/fighter/AnimationIndex.h"
#include "fight/fighter/BaseCharacter.h"
#include "fight/fighter/FighterMoveController2D.h"
#include "fight/rig/Mounts.h"

namespace zen {
namespace {

constexpr float gravity = 1500;
constexpr float friction = 300;
constexpr float kDriftSpeed = 500;
/// Below this height the body has landed.
constexpr float kLandingHeight = 45;
constexpr float kSettleSpeed = 300;
constexpr float kSmashHeight = 20;
constexpr Vec2 kRestingOffset{0, 10};
constexpr int kSecondsUntilRemoved = 1;

}  // namespace

void CharacterDeadState::EnterState() {
  _parent.PlayAnimation(AnimationIndex::DEAD);
  _parent.UpdateFacingEnemy();
  reborn = false;
  // An empty value makes the next landed frame detach the body, which a second death after a
  // revival needs.
  RIPposition.reset();
  if (Mover().isGrounded()) {
    Collapse();
  } else {
    // Drifts backwards, against the way the fighter faces.
    _velocity.x = _parent.isFacingRight ? -kDriftSpeed : kDriftSpeed;
  }
}

void CharacterDeadState::Collapse() const {
  _parent.effectSpam->SpawnGroundSmashFX();
  _parent.StopFacingEnemy();
  _parent.PlaySound(SoundIndex::GROUND_SMASH);
  // Equal answers mean this fighter is on the right: with P1 there, the player compares true with
  // true, and the enemy true with false.
  const bool onTheRight = BattleCamera::I()->P1IsOnTheRightSideOfP2() == _parent.IsPlayer();
  _parent.bodyTrans->Rotate(onTheRight ? 90 : -90);
}

void CharacterDeadState::ExcuseState() {
  if (reborn) return;
  const float height = _parent.Position().y;
  // The exchange sets the flag and returns its old value, so later frames skip this block. The
  // height is tested first, which leaves the flag alone until the body is low enough.
  if (height < kSmashHeight && !std::exchange(spawnedGroundedFx, true)) {
    StopTrail();
    _parent.effectSpam->SpawnGroundSmashFX();
  }
  if (height >= kLandingHeight) return Fall();

  Mover().move({}, false, true);
  // A set RIPposition marks the body as detached. This has to come before Settle and PinBody,
  // which both dereference it.
  if (!RIPposition) DetachBody();
  Settle();
  PinBody();
}

void CharacterDeadState::Fall() {
  _velocity.y -= gravity * Time::Delta();
  // Drag shrinks the size and keeps the sign, and stopping at zero prevents a reversal: in 0.02
  // seconds 500 becomes 494.
  _velocity.x = Sign(_velocity.x) * std::max(std::abs(_velocity.x) - friction * Time::Delta(), 0.F);
  Mover().move(_velocity * Time::Delta(), false, true);
  _velocity = Mover().velocity;
}

void CharacterDeadState::DetachBody() {
  const bool makesRoom = !_parent.IsPlayer() && GameData::I()->CurrentGameMode() == GameMode::SURVIVAL;
  if (makesRoom && _parent._opponent()->AliveCount() > 0) {
    _parent.childDisableFactor->InvokeDisableSelf(kSecondsUntilRemoved);
  }
  _parent.bodyTrans->SetParent(nullptr);
  RIPposition = _parent.bodyTrans->Position() + kRestingOffset;
}

void CharacterDeadState::Settle() {
  // Where the fall ends, the body would still hang in front of the scenery.
  const float above = _parent.Position().y - BaseCharacter::kStandingHeight;
  // Sinks at a limited speed and stops at standing height: from 10 above it, frames of 0.02
  // seconds drop 6 and then 4.
  const Vec2 drop{0, -std::clamp(above, 0.F, kSettleSpeed * Time::Delta())};
  // The detached body no longer follows the fighter, so the same drop is applied to both.
  _parent.Self().Translate(drop);
  *RIPposition += drop;
}

void CharacterDeadState::PinBody() const {
  Object& body = *_parent.bodyTrans;
  body.SetScale({_parent.isFacingRight ? 1 : -1, body.Scale().y});
  body.SetPosition(*RIPposition);
  body.SetAngle(0);
}

}  // namespace zen
