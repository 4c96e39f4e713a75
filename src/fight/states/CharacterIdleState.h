#pragma once

#include "fight/states/CharacterState.h"

namespace zen {

/// Hovers in place, facing the opponent. Every action ends here.
class CharacterIdleState : public CharacterState {
 public:
  explicit CharacterIdleState(BaseCharacter& parent) : CharacterState(StateID::IdleStateID, parent) {}

  void EnterState() override;
  void ExcuseState() override;
  void CheckNextState() override;

 private:
  static constexpr Inset kInset{.ground = 35, .wall = 5};
};

}  // namespace zen
