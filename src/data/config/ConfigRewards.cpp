#include "data/config/ConfigRewards.h"

#include "data/GameData.h"

namespace zen {

void RewardLadder::Describe(Fields& fields) {
  fields("OriginReward", OriginReward)("AlternativeReward", AlternativeReward);
}

const RewardData& RewardLadder::RewardAt(int index) const {
  return GameData::I()->UnlessOwned(OriginReward.at(index), AlternativeReward.at(index));
}

void ConfigStoryBonus::Describe(Fields& fields) {
  RewardLadder::Describe(fields);
  fields("StarRequirement", StarRequirement);
}

void ConfigGameMode::Describe(Fields& fields) { fields("Description", Description)("Rewards", Rewards); }

}  // namespace zen
