#pragma once

// The computer's states act like the player's, but ask the AI wherever those read the input.

#include "engine/core/Ref.h"
#include "fight/states/CharacterAtkComboState.h"
#include "fight/states/CharacterBlockState.h"
#include "fight/states/CharacterDashState.h"
#include "fight/states/CharacterHitStates.h"
#include "fight/states/CharacterIdleState.h"
#include "fight/states/CharacterMoveState.h"
#include "fight/states/CharacterSkillStates.h"
#include "fight/states/CharacterStanceStates.h"

namespace zen {

class AIControl;

/// One of the player's states, with an AI to ask.
template <class PlayerState>
class NpcState : public PlayerState {
 public:
  template <class... Args>
  NpcState(BaseCharacter& parent, const Ref<AIControl>& ai, Args... args)
      : PlayerState(parent, args...), aiControl(ai) {}

 protected:
  Ref<AIControl> aiControl;
};

class NPCIdleState final : public NpcState<CharacterIdleState> {
 public:
  using NpcState::NpcState;
  void CheckNextState() override;
};

class NPCMoveState final : public NpcState<CharacterMoveState> {
 public:
  using NpcState::NpcState;
  void ExcuseState() override;
  void CheckNextState() override;

  /// Where the AI wants to go.
  Vec2 moveDirection{};
};

class NPCAtkComboState final : public NpcState<CharacterAtkComboState> {
 public:
  using NpcState::NpcState;
  void EnterState() override;
  void CheckNextState() override;

 private:
  /// When, in the chain window, the AI decides this time.
  float changeTime = 0;
};

/// Guards for a time, and stands its ground while it does.
class NPCBlockState final : public NpcState<CharacterBlockState> {
 public:
  using NpcState::NpcState;
  /// Only ever lengthens the block.
  void SetBlockTime(float time) { blockTime = std::max(blockTime, time); }

  void ExcuseState() override;
  void ReloadState(const ReloadStateParam* reloadData) override;
  void CheckNextState() override;

 private:
  float blockTime = 0;
};

class NPCHitNormalState final : public NpcState<CharacterHitNormalState> {
 public:
  using NpcState::NpcState;

 private:
  void Recover() override;
};

class NPCHitHardState final : public NpcState<CharacterHitHardState> {
 public:
  using NpcState::NpcState;

 private:
  void Recover() override;
};

class NPCNormalSkillState final : public NpcState<CharacterNormalSkillState> {
 public:
  using NpcState::NpcState;
  /// Fires again without leaving the state.
  void ResetSkill() { BeginThrow(); }
  void CheckNextState() override;
};

class NPCUltimateSkillState final : public NpcState<CharacterUltimateSkillState> {
 public:
  using NpcState::NpcState;
  void ExitState() override;
};

class NPCSuperSkillState final : public NpcState<CharacterSuperSkillState> {
 public:
  using NpcState::NpcState;
  void CheckNextState() override;
  void EndState();
};

class NPCDashState final : public NpcState<CharacterDashState> {
 public:
  using NpcState::NpcState;
  void CheckNextState() override;
  void EndState();
};

class NPCChargeEnergyState final : public NpcState<CharacterChargeEnergyState> {
 public:
  using NpcState::NpcState;
  void CheckNextState() override;
};

class NPCCounterState final : public NpcState<CharacterCounterState> {
 public:
  using NpcState::NpcState;
  void CheckNextState() override;
};

class NPCTeleportState final : public NpcState<CharacterTeleportState> {
 public:
  using NpcState::NpcState;
  void ResetTeleport() { EnterState(); }
  void CheckNextState() override;
};

}  // namespace zen
