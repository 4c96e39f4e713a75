#pragma once

#include <string_view>

#include "data/RewardData.h"

namespace zen {

/// One slot of the wheel, or one milestone.
struct CasinoRewardConfig {
  RewardType type = RewardType::ZENIE;
  /// The fighter's id, or half of what a currency pays.
  int originAmount = 0;
  /// A slot's weight, or the number of spins that reaches a milestone.
  int chance = 0;

  /// What is shown and paid.
  int amount() const { return Reward().CurrentAmount(); }
  RewardData Reward() const { return {type, originAmount}; }

  void ChangeReward(RewardType newType, int newOriginAmount) {
    type = newType;
    originAmount = newOriginAmount;
  }
  /// A fighter that the roster lacks is reported, with `where` the prize is, and the prize becomes nothing.
  void CheckFighter(std::string_view where);
};

}  // namespace zen
