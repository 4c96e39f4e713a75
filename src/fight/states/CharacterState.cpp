/*
 * Gives the fighter states their shared steps: reading input, changing state, staying inside the
 * arena and handling the ghost trail. The states hold no copies of the fighter's parts; each
 * helper reaches them through _parent when called.
 */
#include "fight/states/CharacterState.h"

#include "fight/BattleInformation.h"
#include "fight/MapInfo.h"
#include "fight/camera/BattleCamera.h"
#include "fight/effects/GhostEffectSkeleton.h"
#include "fight/fighter/BaseCharacter.h"
#include "fight/fighter/FighterMoveController2D.h"
#include "fight/states/CharacterSkillStates.h"
#include "framework/anim/QuillonBaseAnimator.h"

namespace zen {

const Controller& CharacterState::Input() const { return *_parent.inputCtr; }

FighterMoveController2D& CharacterState::Mover() const { return *_parent.physicHandler; }

void CharacterState::GoIdle() const { _parent.ChangeState(_parent.idleState); }

// ChangeState is called without asking CanEnterState, so states that can refuse should be entered
// through here. False means that the current state goes on.
bool CharacterState::TryEnter(BasicState* state) const {
  if (!state->CanEnterState()) return false;
  _parent.ChangeState(state);
  return true;
}

bool CharacterState::TryUltimate() const {
  if (!TryEnter(_parent.ultimateSkillState)) return false;
  _parent.BattleInfo()->AssistPerson();
  return true;
}

void CharacterState::TeleportOrSwitch() const {
  // The switch is the fallback, tried only when the teleport state refuses.
  if (!TryEnter(_parent.teleportState)) _parent.BattleInfo()->SwitchCharacter(0, true);
}

void CharacterState::KeepInsideArena(Inset inset) const {
  const MapInfo& arena = *BattleCamera::I()->CurrentMapInfo();
  Vec2 position = _parent.Position();
  // Insets apply only to a fighter at the edge. With ground 0, right 100 and an inset of 35 and 5,
  // a y of 0 becomes 35 but 1 stays, and an x of 99 becomes 95 but 98 stays.
  if (position.y <= arena.ground) position.y = arena.ground + inset.ground;
  if (position.x >= arena.right - 1) position.x = arena.right - inset.wall;
  if (position.x <= arena.left + 1) position.x = arena.left + inset.wall;
  _parent.SetPosition(position);
}

void CharacterState::SetPlaySpeed(float speed) const { _parent.animator->SetPlaySpeed(speed); }

void CharacterState::StartTrail() const {
  _parent.ghostEffect->RunGhostFx(_parent.currentPowerData().ghostColor);
  SetTrailBehind(true);
}

// Doesn't set the sorting order that StartTrail changed; SetTrailBehind(false) does that.
void CharacterState::StopTrail() const { _parent.ghostEffect->StopGhostFx(); }

void CharacterState::SetTrailBehind(bool behind) const {
  _parent.ghostEffect->SetSprSortingOrder(behind ? GhostEffectSkeleton::kBackOrder
                                                 : GhostEffectSkeleton::kRestOrder);
}

}  // namespace zen
