/*
 * Rests the fighter between actions. Entry restores normal play speed and starts the looping idle
 * animation, ExcuseState keeps the fighter turned to its opponent and inside the arena, and
 * CheckNextState reads the input to pick the next state.
 */
#include "fight/states/CharacterIdleState.h"

#include "fight/BattleInformation.h"
#include "fight/fighter/AnimationIndex.h"
#include "fight/fighter/BaseCharacter.h"
#include "fight/states/CharacterBlockState.h"
#include "fight/states/CharacterSkillStates.h"

namespace zen {

void CharacterIdleState::EnterState() {
  KeepInsideArena(kInset);
  SetPlaySpeed(1);
  _parent.PlayAnimation(AnimationIndex::IDLE, true);
  ExcuseState();
}

void CharacterIdleState::ExcuseState() {
  _parent.UpdateFacingEnemy();
  KeepInsideArena(kInset);
}

void CharacterIdleState::CheckNextState() {
  // A beaten opponent ends the reading of input, so the winner starts no new action from here.
  if (_parent.Opponent()->isDead()) return;

  const Controller& input = Input();
  if (input.blockHold) return _parent.ChangeState(_parent.blockState);
  if (input.charge) return _parent.ChangeState(_parent.chargeEnergyState);
  if (input.ultimate && TryUltimate()) return;

  // A refused ultimate falls through to this chain, but a refused dash or ki ends it, so an attack
  // pressed together with them isn't tried in the same check.
  if (input.dash) {
    TryEnter(_parent.dashState);
  } else if (input.assist_ultimate && _parent.BattleInfo()->CanRequestAssist()) {
    _parent.BattleInfo()->AssistPerson();
  } else if (input.ki) {
    TryEnter(_parent.normalSkillState);
  } else if (input.attack) {
    _parent.ChangeState(_parent.atkComboState.front());
  } else if (input.IsSteering()) {
    _parent.ChangeState(_parent.moveState);
  } else if (input.teleport) {
    TeleportOrSwitch();
  }
}

}  // namespace zen
