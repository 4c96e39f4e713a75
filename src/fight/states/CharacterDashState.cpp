/*
 * Moves the fighter at a constant speed along a direction fixed on entry, until the tuning's end
 * time. EnterState turns on the dash effect and the trail, and ExitState turns them off. LoadData
 * has to come before CanEnterState, which already reads the tuning.
 */
#include "fight/states/CharacterDashState.h"

#include "fight/effects/FighterEffectSpam.h"
#include "fight/fighter/AnimationIndex.h"
#include "fight/fighter/BaseCharacter.h"
#include "fight/fighter/FighterMoveController2D.h"

namespace zen {

void CharacterDashState::LoadData() { stateData = &_parent.currentPowerData().dashStateData; }

bool CharacterDashState::CanEnterState() const {
  // Only a test; this class doesn't spend the KI.
  return _parent.KI() >= static_cast<float>(stateData->KiCost);
}

void CharacterDashState::EnterState() {
  _runStateTime = 0;
  mDirection = Input().IsSteering() ? Input().Direction() : _parent.GetOpDirection();

  const bool forward = IsClosingIn();
  _parent.PlayAnimation(forward ? AnimationIndex::MOVE_FORWARD : AnimationIndex::MOVE_BACK, true);
  _parent.PlaySound(SoundIndex::DASH);
  _parent.effectSpam->ShowDash(true, forward);
  StartTrail();
}

void CharacterDashState::ExcuseState() {
  const Vec2 step = mDirection * stateData->speed * Time::Delta();
  // Judged again each frame, so a dash that passes the opponent switches to the other kind of
  // move, while the animation keeps the choice made on entry.
  if (IsClosingIn()) {
    Mover().moveATK(step);
  } else {
    Mover().move(step, /*hitHard=*/true);  // gets clear even of an opponent who has landed on top of it
  }
  _parent.UpdateFacingEnemy();
  _runStateTime += Time::Delta();
}

// Positive means less than 90 degrees between the dash and the opponent; exactly sideways counts
// as moving away.
bool CharacterDashState::IsClosingIn() const { return Dot(mDirection, _parent.GetOpDirection()) > 0; }

void CharacterDashState::CheckNextState() {
  if (_runStateTime > stateData->endTime) GoIdle();
}

void CharacterDashState::ExitState() {
  _parent.effectSpam->ShowDash(false, false);
  StopTrail();
  SetTrailBehind(false);
}

}  // namespace zen
