/*
 * Steers the owner from the pad in each frame, feeding the last velocity back in so that the
 * movement is smoothed, and picks one of two animations by the way the pad points.
 */
#include "skills/addons/MovingDuringUltiPhaseAddon.h"

#include "fight/fighter/BaseCharacter.h"
#include "fight/fighter/FighterMoveController2D.h"
#include "skills/BaseSkill2.h"

namespace zen {

ZEN_REGISTER(MovingDuringUltiPhaseAddon);

void MovingDuringUltiPhaseAddon::Describe(Fields& fields) {
  AddonWithGhostEffect::Describe(fields);
  fields("smoothedMovementFactor", smoothedMovementFactor)("moveSpeed", moveSpeed)("anim1", anim1)("anim2",
                                                                                                   anim2);
}

void MovingDuringUltiPhaseAddon::UpdateRunning() {
  ActiveGhostFx();
  const Vec2 pad = owner->inputCtr->Direction();
  _velocity =
      owner->physicHandler->Steer(_velocity, pad, moveSpeed, smoothedMovementFactor, /*hitHard=*/true);

  owner->UpdateFacingEnemy();
  // The stronger axis decides, and a tie goes to x. A pad at (-0.8, 0.3) counts as forward for an
  // owner who faces left, so the facing must be updated first.
  const bool forward = std::abs(pad.x) >= std::abs(pad.y) ? (pad.x >= 0) == owner->isFacingRight : pad.y >= 0;
  owner->PlayAnimation(parentSkill->animNameArray.at(forward ? anim1 : anim2), true);
}

}  // namespace zen
