#pragma once

// The states in which a fighter stays where it is.

#include "engine/core/Time.h"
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

 protected:
  /// Charging gains no energy, so this never comes true.
  bool isMaxKi = false;

 private:
  void HideAura() const;
};

/// Reached by blocking out of the charge stance. Its timer carries over from one visit to the next.
class CharacterCounterState : public CharacterState {
 public:
  explicit CharacterCounterState(BaseCharacter& parent) : CharacterState(StateID::CounterStateID, parent) {}

  void LoadData() override;
  void EnterState() override { DropGuard(); }
  void ExcuseState() override;
  void ReloadState(const ReloadStateParam* reloadData) override;
  void CheckNextState() override;
  void ExitState() override { DropGuard(); }

 protected:
  bool IsOver() const;

  bool counterActive = false;

 private:
  void DropGuard() const;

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

/// A second's daze. No fighter has it: a skill holds its victim in the null state, for as long as it needs.
class CharacterStunState final : public CharacterState {
 public:
  explicit CharacterStunState(BaseCharacter& parent) : CharacterState(StateID::StunStateID, parent) {}

  void EnterState() override;
  void ExcuseState() override { mTimer.Tick(); }
  void CheckNextState() override;

 private:
  Countdown mTimer{1};
};

/// Holds the winning blow for a moment, and then cheers.
class CharacterWinState final : public CharacterState {
 public:
  explicit CharacterWinState(BaseCharacter& parent) : CharacterState(StateID::NullStateID, parent) {}

  void EnterState() override;
  void ExcuseState() override;
  void ExitState() override;

 private:
  Countdown mHold{0.7F};
};

/// A fighter on its way into the arena, when a side swaps its fighters.
class CharacterAssistJumpInState final : public CharacterState {
 public:
  explicit CharacterAssistJumpInState(BaseCharacter& parent)
      : CharacterState(StateID::AssitJumpInID, parent) {}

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
