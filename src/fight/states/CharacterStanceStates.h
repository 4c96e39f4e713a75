#pragma once

// The states in which a fighter stays where it is.

#include "fight/states/CharacterState.h"

namespace zen {

struct CounterStateData;
struct TeleportStateData;

/// Held with the charge button; the other buttons lead on from it to special moves.
class CharacterChargeEnergyState : public CharacterState {
 public:
  explicit CharacterChargeEnergyState(BaseCharacter& parent)
      : CharacterState(StateID::ChargeEnergyStateID, parent) {}

  void EnterState() override { HideAura(); }
  void ExcuseState() override { HideAura(); }
  void CheckNextState() override;
  void ExitState() override { HideAura(); }

 private:
  void HideAura() const;
};

/// Reached by blocking out of the charge stance. Its timer carries over from one visit to the next.
class CharacterCounterState : public CharacterState {
 public:
  explicit CharacterCounterState(BaseCharacter& parent) : CharacterState(StateID::CounterStateID, parent) {}

  void LoadData() override;
  void EnterState() override { StopTrail(); }
  void ExcuseState() override;
  void ReloadState(const ReloadStateParam* reloadData) override;
  void CheckNextState() override;
  void ExitState() override { StopTrail(); }

 protected:
  bool IsOver() const;

  bool counterActive = false;

 private:
  const CounterStateData* stateData = nullptr;
};

/// No fighter can teleport at will: this state refuses whoever asks.
class CharacterTeleportState : public CharacterState {
 public:
  explicit CharacterTeleportState(BaseCharacter& parent) : CharacterState(StateID::DashStateID, parent) {}

  void LoadData() override;
  bool CanEnterState() const override { return false; }
  void EnterState() override { _runStateTime = 0; }
  void ExcuseState() override;
  void CheckNextState() override;

 protected:
  const TeleportStateData* stateData = nullptr;
};

class CharacterWinState final : public CharacterState {
 public:
  explicit CharacterWinState(BaseCharacter& parent) : CharacterState(StateID::NullStateID, parent) {}

  void EnterState() override;
};

/// A fighter on its way into the arena, when a side swaps its fighters.
class CharacterAssistJumpInState final : public CharacterState {
 public:
  explicit CharacterAssistJumpInState(BaseCharacter& parent) : CharacterState(StateID::AssitJumpInID, parent) {}

  void EnterState() override;
  void CheckNextState() override;
};

/// A fighter on its way out, which can't be hit.
class CharacterAssistJumpOutState final : public CharacterState {
 public:
  explicit CharacterAssistJumpOutState(BaseCharacter& parent)
      : CharacterState(StateID::AssitJumpOutID, parent) {}

  void EnterState() override;
  void CheckNextState() override;
};

}  // namespace zen
