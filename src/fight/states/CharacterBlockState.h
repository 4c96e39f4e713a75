#pragma once

#include "fight/states/CharacterState.h"

namespace zen {

/// Guards while the button is held. A blocked hit does no damage, but pushes the fighter back.
class CharacterBlockState : public CharacterState {
 public:
  explicit CharacterBlockState(BaseCharacter& parent) : CharacterState(StateID::BlockStateID, parent) {}

  /// Takes the push of a blocked hit, at half its speed and for half its time.
  void SetForce(float hitForce_x, float hitForce_y, float time);

  void EnterState() override;
  void ExcuseState() override;
  void ReloadState(const ReloadStateParam* reloadData) override;
  void CheckNextState() override;
  void ExitState() override { guardSuccessPersistTimer = 0; }

 protected:
  void AnimateGuard(bool loopSuccess);

 private:
  Vec2 hitDirection{};
  Vec2 hitSpeed{};
  float hitTime = 0;
  float guardSuccessPersistTimer = 0;
};

}  // namespace zen
