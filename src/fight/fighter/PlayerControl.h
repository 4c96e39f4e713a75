/*
 * Declares where the player's fighter departs from BaseCharacter: its input, its states, its
 * boosters, its reaction to a hit and the way its defeat is settled.
 */
#pragma once

#include "fight/fighter/BaseCharacter.h"

namespace zen {

/// The fighter that the player steers.
class PlayerControl final : public BaseCharacter {
 public:
  bool IsPlayer() const override { return true; }
  void InitFighter(int id, BattleInformation& ourInfo, BattleInformation& enemyInfo,
                   std::vector<CharacterInfo*> _lvPowerInfo) override;
  void OnGetHit(const HitData& hit, Vec2 position) override;

 private:
  void MakeFSM() override;
  // Adds the health and energy boosters to what the level gives.
  void LoadLevelPower() override;
  void ChangeAnimationController(std::string_view animatorController) override;
  void SettleKnockOut() override;
};

}  // namespace zen
