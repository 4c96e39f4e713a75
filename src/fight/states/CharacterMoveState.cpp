/*
 * Flies the fighter by its input direction. LoadData supplies the speed, EnterState takes over the
 * mover's velocity, and ExcuseState then steers from the last velocity and picks a matching
 * animation. CheckNextState leaves for an action, or for idle once the steering stops.
 */
#include "fight/states/CharacterMoveState.h"

#include "fight/fighter/AnimationIndex.h"
#include "fight/fighter/BaseCharacter.h"
#include "fight/fighter/FighterMoveController2D.h"
#include "fight/states/CharacterBlockState.h"
#include "fight/states/CharacterSkillStates.h"

namespace zen {
namespace {

constexpr float smoothedMovementFactor = 20;

}  // namespace

void CharacterMoveState::LoadData() { moveSpeed = _parent.currentPowerData().moveSpd; }

void CharacterMoveState::EnterState() {
  // Starting from the mover's own velocity lets the first Steer call continue the motion the
  // fighter already has.
  _velocity = Mover().velocity;
  SetPlaySpeed(1);
}

void CharacterMoveState::ExcuseState() {
  KeepInsideArena({.ground = 20, .wall = 2});
  Fly(Input().Direction());
}

void CharacterMoveState::Fly(Vec2 direction) {
  _velocity = Mover().Steer(_velocity, direction, moveSpeed, smoothedMovementFactor, /*hitHard=*/false);
  _parent.UpdateFacingEnemy();
  Animate(direction);
}

void CharacterMoveState::Animate(Vec2 direction) const {
  using namespace AnimationIndex;
  if (direction == Vec2{}) return;
  // A tie counts as horizontal: (-1, 1) while facing right plays MOVE_BACK, not MOVE_UP.
  if (std::abs(direction.x) >= std::abs(direction.y)) {
    _parent.PlayAnimation((direction.x > 0) == _parent.isFacingRight ? MOVE_FORWARD : MOVE_BACK, true);
  } else if (direction.y > 0) {
    _parent.PlayAnimation(MOVE_UP, true);
  } else if (Mover().isGrounded()) {
    _parent.PlayAnimation(IDLE);
  } else {
    _parent.PlayAnimation(MOVE_DOWN, true);
  }
}

void CharacterMoveState::CheckNextState() {
  const Controller& input = Input();
  // Block and charge need the ground here. In the air a held block is passed over, and the later
  // buttons still get their turn.
  if (input.blockHold && Mover().isGrounded()) {
    _parent.ChangeState(_parent.blockState);
  } else if (input.charge && Mover().isGrounded()) {
    _parent.ChangeState(_parent.chargeEnergyState);
  } else if (input.dash) {
    TryEnter(_parent.dashState);
  } else if (input.ki) {
    TryEnter(_parent.normalSkillState);
  } else if (input.attack) {
    _parent.ChangeState(_parent.atkComboState.front());
  } else if (input.teleport) {
    TeleportOrSwitch();
  } else if (!input.IsSteering()) {
    GoIdle();
  }
}

}  // namespace zen
