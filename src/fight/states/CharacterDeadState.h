#pragma once

#include <optional>

#include "fight/states/CharacterState.h"

namespace zen {

/// Falls, if need be, and then leaves the body lying on the floor where it came down.
class CharacterDeadState final : public CharacterState {
 public:
  explicit CharacterDeadState(BaseCharacter& parent) : CharacterState(StateID::NullStateID, parent) {}

  void EnterState() override;
  void ExcuseState() override;

  /// The fighter has been revived, and only waits for the fight to go on.
  bool reborn = false;

 private:
  void Collapse() const;
  void Fall();
  void DetachBody();
  void Settle();
  void PinBody() const;

  Vec2 _velocity{};
  bool spawnedGroundedFx = false;
  std::optional<Vec2> RIPposition;
};

}  // namespace zen
