#pragma once

#include "engine/core/Time.h"
#include "fight/states/CharacterState.h"

namespace zen {

struct AtkStateData;

/// One of the five steps of the combo: a lunge, a blow, and a window in which to chain the next.
class CharacterAtkComboState : public CharacterState {
 public:
  CharacterAtkComboState(BaseCharacter& parent, int comboIndex)
      : CharacterState(StateID::AtkComboStateID, parent), _comboIndex(comboIndex) {}

  void LoadData() override;
  void EnterState() override;
  void ExcuseState() override;
  void ReloadState(const ReloadStateParam* reloadData) override;
  void CheckNextState() override;
  void ExitState() override;

 protected:
  const int _comboIndex;
  const AtkStateData* stateData = nullptr;
  bool _isHitOP = false;
  bool _isHitBlock = false;

 private:
  void Lunge();
  void HoldContactPose();
  /// What the player wants after the last step, or null.
  BasicState* ChooseFollowUp() const;

  float _atkSpeed = 0;
  Vec2 _atkDirection{};
  BasicState* _nextState = nullptr;
  Countdown waitTimer{0.2F};
  Countdown pauseAnimTimer{0.1F};
};

}  // namespace zen
