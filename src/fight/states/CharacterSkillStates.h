#pragma once

#include "fight/states/CharacterState.h"

namespace zen {

struct NormalMoveData;
struct SuperMoveData;
struct UltimateMoveData;

/// Fires one pooled energy blast.
class CharacterNormalSkillState : public CharacterState {
 public:
  explicit CharacterNormalSkillState(BaseCharacter& parent)
      : CharacterState(StateID::NormalSkillStateID, parent) {}

  const NormalMoveData& normalMoveData() const { return *stateData; }

  void LoadData() override;
  bool CanEnterState() const override;
  void EnterState() override;
  void ExcuseState() override;
  void CheckNextState() override;

 protected:
  /// Pays for a blast and starts the throw from its beginning.
  void BeginThrow();

  const NormalMoveData* stateData = nullptr;

 private:
  void Fire() const;

  bool isSpawnProjectile = false;
};

/// Starts the fighter's ultimate script, which runs for as long as the fighter stays in this state.
class CharacterUltimateSkillState : public CharacterState {
 public:
  explicit CharacterUltimateSkillState(BaseCharacter& parent)
      : CharacterState(StateID::UltimateSkillStateID, parent) {}

  /// Drawn anew for each cast.
  int SkillId() const { return mSkillId; }
  const UltimateMoveData& UltimateData() const { return *stateData; }

  void LoadData() override;
  bool CanEnterState() const override;
  void EnterState() override;
  void ExcuseState() override;
  void ReloadState(const ReloadStateParam* reloadData) override;
  void CheckNextState() override;
  void ExitState() override;

 private:
  /// False if the fighter's script failed to start.
  bool StartScript() const;
  void FinishBeatenOpponent() const;

  int mSkillId = 0;
  const UltimateMoveData* stateData = nullptr;
  /// The cast is over before it began, and has cost nothing.
  bool mFailed = false;
};

/// A short hold, reached by attacking out of the charge stance.
class CharacterSuperSkillState : public CharacterState {
 public:
  explicit CharacterSuperSkillState(BaseCharacter& parent)
      : CharacterState(StateID::SuperSkillStateID, parent) {}

  void LoadData() override;
  void EnterState() override;
  void ExcuseState() override;
  void ReloadState(const ReloadStateParam* reloadData) override;
  void CheckNextState() override;
  void ExitState() override { Settle(); }

 protected:
  const SuperMoveData* stateData = nullptr;

 private:
  void Settle();

  bool hitSth = false;
};

}  // namespace zen
