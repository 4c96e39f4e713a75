/*
 * Drives the states that hold a fighter in place: charge, counter, teleport, stun, win and the two
 * assist jumps. Most set up an animation or effect on entry, count time in ExcuseState and leave
 * from CheckNextState. The counter differs in that a message through ReloadState triggers it,
 * which restarts its timer and changes its time limit.
 */
#include "fight/states/CharacterStanceStates.h"

#include "fight/effects/FighterEffectSpam.h"
#include "fight/fighter/AnimationIndex.h"
#include "fight/fighter/BaseCharacter.h"
#include "fight/fighter/FighterMoveController2D.h"
#include "fight/states/CharacterBlockState.h"

namespace zen {

void CharacterChargeEnergyState::HideAura() const { _parent.effectSpam->ShowAura(false); }

// The order matters. A refused ultimate still uses up the check, so the charge is held even if its
// button was let go, and a dash is read only while charge is down.
void CharacterChargeEnergyState::CheckNextState() {
  const Controller& input = Input();
  if (input.blockPress) {
    _parent.ChangeState(_parent.counterState);
  } else if (input.ki || input.ultimate) {
    TryUltimate();
  } else if (input.attack) {
    _parent.ChangeState(_parent.superSkillState);
  } else if (!input.charge) {
    GoIdle();
  } else if (input.dash) {
    TryEnter(_parent.dashState);
  }
}

void CharacterCounterState::LoadData() { stateData = &_parent.currentPowerData().counterStateData; }

void CharacterCounterState::DropGuard() const {
  _parent.canCounterAtk = false;
  StopTrail();
}

void CharacterCounterState::ExcuseState() {
  if (!counterActive) {
    if (_runStateTime < stateData->moveTime) {
      Mover().moveATK({});  // plants the fighter, so that it doesn't fly off with its old velocity afterwards
    } else {
      StopTrail();
    }
  }
  _runStateTime += Time::Delta();
}

void CharacterCounterState::ReloadState(const ReloadStateParam* /*reloadData*/) {
  _runStateTime = 0;
  counterActive = true;
  _parent.PlayAnimation(AnimationIndex::COUNTER);
  StopTrail();
  _parent.ForceFacingEnemy();
}

// The untriggered guard lasts for endTime. ReloadState zeroes the timer, so counterTime is
// measured from the trigger and not from the entry.
bool CharacterCounterState::IsOver() const {
  return _runStateTime > (counterActive ? stateData->counterTime : stateData->endTime);
}

void CharacterCounterState::CheckNextState() {
  // A held block leads back to the block state only if the counter wasn't triggered; otherwise the
  // fighter goes idle.
  if (IsOver())
    _parent.ChangeState(!counterActive && Input().blockHold ? _parent.blockState : _parent.idleState);
}

void CharacterTeleportState::LoadData() { stateData = &_parent.currentPowerData().teleportStateData; }

void CharacterTeleportState::ExcuseState() { _runStateTime += Time::Delta(); }

void CharacterTeleportState::CheckNextState() {
  if (_runStateTime > stateData->endTime) GoIdle();
}

void CharacterStunState::EnterState() {
  // The countdown is a member that outlives a visit, so without this a second stun would find it
  // already run down.
  mTimer.Rearm();
  _parent.PlayAnimation(AnimationIndex::STUN, true);
}

void CharacterStunState::CheckNextState() {
  if (mTimer.Done()) GoIdle();
}

void CharacterWinState::EnterState() {
  mHold.Rearm();
  _parent.StopFacingEnemy();
}

void CharacterWinState::ExcuseState() {
  // Once the hold is done, later updates return here, so the cheer isn't started over and over.
  if (mHold.Done() || !mHold.Tick()) return;
  _parent.SetAnimatorsPlaying(true);
  _parent.PlayAnimation(AnimationIndex::VICTORY, true);
}

// A blast that was still in flight may cut the hold short.
void CharacterWinState::ExitState() { _parent.SetAnimatorsPlaying(true); }

void CharacterAssistJumpInState::EnterState() { _parent.ShowCharacter(); }

// There is no condition, so the state lasts only until its first check. The work is done on entry.
void CharacterAssistJumpInState::CheckNextState() { _parent.ChangeState(_parent.nullState); }

void CharacterAssistJumpOutState::EnterState() { _parent.HideCharacter(); }

void CharacterAssistJumpOutState::CheckNextState() { _parent.ChangeState(_parent.nullState); }

}  // namespace zen
