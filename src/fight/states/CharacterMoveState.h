/*
 * Declares the flying state, whose Fly step steers the mover and then picks the animation.
 */
#pragma once

#include "fight/states/CharacterState.h"

namespace zen {

/// Flies where the pad points.
class CharacterMoveState : public CharacterState {
 public:
  explicit CharacterMoveState(BaseCharacter& parent) : CharacterState(StateID::MoveStateID, parent) {}

  void LoadData() override;
  void EnterState() override;
  void ExcuseState() override;
  void CheckNextState() override;

 protected:
  void Fly(Vec2 direction);

 private:
  void Animate(Vec2 direction) const;

  // The result of the last Steer call, fed into the next one so that speed builds up smoothly.
  Vec2 _velocity{};
  Vec2 moveSpeed{};
};

}  // namespace zen
