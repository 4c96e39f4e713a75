#pragma once

#include "fight/states/CharacterState.h"

namespace zen {

struct DashStateData;

/// A burst of speed where the pad points, or toward the opponent when it is at rest.
class CharacterDashState : public CharacterState {
 public:
  explicit CharacterDashState(BaseCharacter& parent) : CharacterState(StateID::DashStateID, parent) {}

  void LoadData() override;
  bool CanEnterState() const override;
  void EnterState() override;
  void ExcuseState() override;
  void CheckNextState() override;
  void ExitState() override;

 protected:
  const DashStateData* stateData = nullptr;

 private:
  bool IsClosingIn() const;

  Vec2 mDirection{};
};

}  // namespace zen
