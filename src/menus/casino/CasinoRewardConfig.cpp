#include "menus/casino/CasinoRewardConfig.h"

#include "data/config/RewardCheck.h"

namespace zen {

void CasinoRewardConfig::CheckFighter(std::string_view where) {
  // The prizes are set in code, which the roster alone, being data, can leave unpayable.
  if (type != RewardType::CHARACTER) return;
  RewardData reward = Reward();
  RewardCheck::Mend(reward, "the casino", where);
  ChangeReward(reward._Type, reward.OriginAmount());
}

}  // namespace zen
