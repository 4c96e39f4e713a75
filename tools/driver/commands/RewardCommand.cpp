#include "data/GameData.h"
#include "data/config/ConfigDataManager.h"
#include "driver/Driver.h"

namespace zen {
namespace {

/// Grants a reward as a screen would, popup included.
void Reward(Driver& driver, Arguments& arguments, Reply& /*reply*/) {
  const std::string name = arguments.Word();
  const std::optional<RewardType> type = ParseEnum<RewardType>(name);
  if (!type) throw CommandError("there is no reward type '{}'", name);
  const int amount = arguments.Integer();
  if (!ConfigDataManager::configFighter) throw CommandError("the profile isn't loaded yet");
  GameData::I()->ClaimReward(*type, amount, "driver", "driver", /*hasPopup=*/true);
  driver.Frame();
}

}  // namespace

ZEN_COMMANDS({"reward", "ZENIE|DIAMOND|CHARACTER AMOUNT", Reward});

}  // namespace zen
