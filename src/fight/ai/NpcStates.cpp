/*
 * Connects the fighter's states to AIControl: the states keep the time and act, and the AI picks
 * what follows. A check usually waits for the state's end time, then calls the matching thinking
 * method, which changes the state itself. Where that method reports that it found nothing, the
 * combo and teleport states go idle on their own.
 */
#include "fight/ai/NpcStates.h"

#include "engine/core/Random.h"
#include "fight/ai/AIControl.h"
#include "fight/fighter/BaseCharacter.h"

namespace zen {

void NPCIdleState::CheckNextState() { aiControl->IdleStateThinking(); }

void NPCMoveState::ExcuseState() {
  KeepInsideArena({.ground = 5, .wall = 3});
  Fly(moveDirection);
}

void NPCMoveState::CheckNextState() { aiControl->MoveStateThinking(); }

void NPCAtkComboState::EnterState() {
  // Lifts a fighter that is below zero to a height of 1 before the combo begins.
  if (const Vec2 position = _parent.Position(); position.y < 0) _parent.SetPosition({position.x, 1});
  // Drawn anew for each step, so that the computer's chaining has no fixed rhythm.
  changeTime = Random::Range(stateData->changeTime, stateData->endTime);
  CharacterAtkComboState::EnterState();
}

void NPCAtkComboState::CheckNextState() {
  if (_runStateTime > changeTime && !aiControl->AtkComboThinking(_comboIndex, _isHitOP, _isHitBlock))
    GoIdle();
}

void NPCBlockState::ExcuseState() {
  AnimateGuard(true);
  blockTime -= Time::Delta();
}

void NPCBlockState::ReloadState(const ReloadStateParam* reloadData) {
  CharacterBlockState::ReloadState(reloadData);
  aiControl->BlockStateThinking();
}

void NPCBlockState::CheckNextState() {
  if (blockTime < 0) aiControl->EndCurrentTask();
}

void NPCHitNormalState::Recover() { aiControl->EndCurrentTask(); }

void NPCHitHardState::Recover() { aiControl->EndCurrentTask(); }

void NPCNormalSkillState::CheckNextState() {
  if (_runStateTime > stateData->endTime) aiControl->NormalMoveThinging();
}

void NPCUltimateSkillState::ExitState() {
  aiControl->CompleteTask();
  CharacterUltimateSkillState::ExitState();
}

void NPCSuperSkillState::CheckNextState() {
  if (_runStateTime > stateData->EndTime) aiControl->StrongAtkThinging();
}

void NPCSuperSkillState::EndState() { aiControl->EndCurrentTask(); }

void NPCDashState::CheckNextState() {
  // Counts as a first combo step that missed: the AI either stops or plans the second step after
  // the delay for a miss.
  if (_runStateTime > stateData->endTime) aiControl->AtkComboThinking(0, false, false);
}

void NPCDashState::EndState() { aiControl->EndCurrentTask(); }

void NPCChargeEnergyState::CheckNextState() { aiControl->ChargeEnergyStateThinking(isMaxKi); }

void NPCCounterState::CheckNextState() {
  if (!IsOver()) return;
  if (counterActive) {
    aiControl->CounterThinging();
  } else {
    aiControl->EndCurrentTask();
  }
}

void NPCTeleportState::CheckNextState() {
  // True means that an ultimate is already planned, and ending the task then would wipe it.
  if (_runStateTime > stateData->endTime && !aiControl->DashAtkThinging()) aiControl->EndCurrentTask();
}

}  // namespace zen
