#pragma once

#include "fight/fighter/BaseCharacter.h"

namespace zen {

class AIControl;
class NPCBlockState;
class NPCMoveState;
class NPCNormalSkillState;

/// The computer's fighter. Its AI picks its states, and the mode scales its health and damage.
class NpcControl final : public BaseCharacter {
 public:
  bool IsPlayer() const override { return false; }
  /// Its AI, besides a fighter's parts.
  void Need(Needs& needs) override;
  void InitFighter(int id, BattleInformation& ourInfo, BattleInformation& enemyInfo,
                   std::vector<CharacterInfo*> _lvPowerInfo) override;
  void OnGetDame(int dame) override;

  const Ref<AIControl>& GetAIControl() const { return aiControl; }
  /// Draws the rig in front of the player's, or behind it again.
  void MoveToUpperLayer(bool upper);

  // The states that have more to offer than the player's.
  NPCMoveState& MoveState() const;
  NPCBlockState& BlockState() const;
  NPCNormalSkillState& NormalSkillState() const;

 private:
  void OnUpdate() override;
  void MakeFSM() override;
  void LoadLevelPower() override;
  void ChangeAnimationController(std::string_view animatorController) override;
  void SettleKnockOut() override;

  Ref<AIControl> aiControl;
};

}  // namespace zen
