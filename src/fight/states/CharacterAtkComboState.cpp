/*
 * Runs one step of a melee combo. EnterState resets the clock, speed and hit flags, ExcuseState
 * lunges until the move time is over or ReloadState reports a contact, and CheckNextState compares
 * the clock with the tuning to chain, follow up or leave. LoadData has to run before EnterState,
 * because the tuning pointer starts out null.
 */
#include "fight/states/CharacterAtkComboState.h"

#include "fight/BattleManager.h"
#include "fight/fighter/BaseCharacter.h"
#include "fight/fighter/FighterMoveController2D.h"
#include "fight/states/CharacterBlockState.h"
#include "fight/states/CharacterSkillStates.h"
#include "fight/states/ReloadStateParam.h"

namespace zen {

void CharacterAtkComboState::LoadData() { stateData = &_parent.currentPowerData().atkData[_comboIndex]; }

void CharacterAtkComboState::EnterState() {
  _runStateTime = 0;
  waitTimer.Rearm();
  pauseAnimTimer.Rearm();
  _atkSpeed = stateData->spdMax;
  _atkDirection = _parent.GetAtkDirection();
  _nextState = nullptr;
  _isHitOP = _isHitBlock = false;

  _parent.PlayAnimation(_parent.currentPowerData().ComboAtkAnim[_comboIndex]);
  _parent.UpdateFacingEnemy();
  _parent.PlaySound(stateData->atkSound);
  if (_parent.IsPlayer()) ++BattleManager::I()->Battle_Combo[_comboIndex];
}

void CharacterAtkComboState::ExcuseState() {
  if (!_isHitOP && !_isHitBlock && _runStateTime < stateData->moveTime) {
    Lunge();
  } else {
    StopTrail();
  }
  HoldContactPose();
  _runStateTime += Time::Delta();
}

void CharacterAtkComboState::Lunge() {
  Mover().moveATK(_atkDirection * _atkSpeed * Time::Delta());
  _atkSpeed = _atkSpeed > 0 ? _atkSpeed - stateData->friction * Time::Delta() : 0;
}

void CharacterAtkComboState::HoldContactPose() {
  if (waitTimer.Tick() && !pauseAnimTimer.Done()) {
    SetPlaySpeed(0);
    pauseAnimTimer.Tick();
  }
  // Tested after the tick, so the frame that finishes the pause also restores the speed.
  if (pauseAnimTimer.Done()) SetPlaySpeed(1);
}

void CharacterAtkComboState::ReloadState(const ReloadStateParam* reloadData) {
  // Null and messages of other kinds both fail the cast and change nothing.
  const auto* const blow = dynamic_cast<const AtkReloadParam*>(reloadData);
  if (!blow) return;
  _isHitOP = blow->isHitOP;
  _isHitBlock = blow->isHitBlock;
  // A newly reported blow drops a follow-up already chosen, so CheckNextState has to choose again.
  _nextState = nullptr;
}

void CharacterAtkComboState::CheckNextState() {
  if (_nextState) {
    // Once chosen, the follow-up waits for the animation to finish, and the time limits below no
    // longer apply.
    if (_parent.AnimatorNormalizedTime() >= 1) _parent.ChangeState(_nextState);
  } else if (_runStateTime > stateData->endTime) {
    _parent.ChangeState(Input().IsSteering() ? _parent.moveState : _parent.idleState);
  } else if (_runStateTime > stateData->changeTime) {
    // The last step has no successor in atkComboState, so it must not index one further.
    if (_comboIndex + 1 == CharacterInfo::kComboSteps) {
      _nextState = ChooseFollowUp();
    } else if (Input().attack) {
      _parent.ChangeState(_parent.atkComboState[_comboIndex + 1]);
    }
  }
}

BasicState* CharacterAtkComboState::ChooseFollowUp() const {
  // The order sets the priority: with several inputs held, guarding beats charging, and charging
  // beats the skill.
  if (Input().blockHold) return _parent.blockState;
  if (Input().charge) return _parent.chargeEnergyState;
  if (Input().ki && _parent.normalSkillState->CanEnterState()) return _parent.normalSkillState;
  return nullptr;
}

void CharacterAtkComboState::ExitState() {
  // Leaving during the contact pause would otherwise keep the animation frozen.
  SetPlaySpeed(1);
  // Paid on leaving, so a step restores KI at most once however many blows it reports.
  if (_isHitOP && _parent.KI() < _parent.maxKI()) _parent.RecoveryKI();
  StopTrail();
}

}  // namespace zen
