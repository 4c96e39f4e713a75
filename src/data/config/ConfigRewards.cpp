#include "data/config/ConfigRewards.h"

#include "data/GameData.h"
#include "data/config/RewardCheck.h"

namespace zen {

void RewardLadder::Describe(Fields& fields) {
  fields("OriginReward", OriginReward)("AlternativeReward", AlternativeReward);
}

const RewardData& RewardLadder::RewardAt(int index) const {
  return GameData::I()->UnlessOwned(OriginReward.at(index), AlternativeReward.at(index));
}

void RewardLadder::Check(const Data& source, Reader& reader, std::string_view giver, std::string_view entry) {
  for (auto [name, rewards] :
       {std::pair{"OriginReward", &OriginReward}, {"AlternativeReward", &AlternativeReward}}) {
    const Data* const list = source.Find(name);
    if (!list) continue;
    for (std::size_t index = 0; index < rewards->size() && index < list->items.size(); ++index) {
      RewardCheck::Mend((*rewards)[index], giver, list->items[index], reader,
                        fmt::format("so {} {} gives none", entry, index + 1));
    }
  }
}

void ConfigStoryBonus::Describe(Fields& fields) {
  RewardLadder::Describe(fields);
  fields("StarRequirement", StarRequirement);
}

void ConfigGameMode::Describe(Fields& fields) { fields("Description", Description)("Rewards", Rewards); }

}  // namespace zen
