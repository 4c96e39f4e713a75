#include "skills/addons/MovingDuringUltiPhaseAddon.h"

#include "fight/fighter/BaseCharacter.h"
#include "fight/fighter/FighterMoveController2D.h"
#include "skills/BaseSkill2.h"

namespace zen {
namespace {

/// Climbing or diving toward the opponent is this much faster.
constexpr float kClosingBonus = 50;

}  // namespace

ZEN_REGISTER(MovingDuringUltiPhaseAddon);

void MovingDuringUltiPhaseAddon::Describe(Fields& fields) {
  AddonWithGhostEffect::Describe(fields);
  fields("smoothedMovementFactor", smoothedMovementFactor)("moveSpeed", moveSpeed)("anim1", anim1)("anim2", anim2);
}

void MovingDuringUltiPhaseAddon::UpdateRunning() {
  ActiveGhostFx();
  const Vec2 pad(owner->inputCtr->moveX, owner->inputCtr->moveY);
  const bool closing = pad.y * owner->GetOpDirection().y > 0;
  const Vec2 target = pad * (moveSpeed + Vec2(0, closing ? kClosingBonus : 0));
  owner->physicHandler->move(Lerp(_velocity, target, Time::Delta() * smoothedMovementFactor) * Time::Delta(), true);
  _velocity = owner->physicHandler->velocity;

  owner->UpdateFacingEnemy();
  const bool forward = std::abs(pad.x) >= std::abs(pad.y) ? (pad.x >= 0) == owner->isFacingRight : pad.y >= 0;
  owner->PlayAnimation(parentSkill->animNameArray.at(forward ? anim1 : anim2), true);
}

}  // namespace zen
