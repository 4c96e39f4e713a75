/*
 * Decides whether a reward can be given, and replaces one that can't with nothing after reporting
 * why. Both forms of Mend share ProblemWith, and differ only in where the report goes.
 */
#include "data/config/RewardCheck.h"

#include "data/config/ConfigFighter.h"
#include "engine/assets/Assets.h"

namespace zen {

// An empty string means that the reward is fine. The amount is tested before the currency, so a
// negative sum of money is refused too.
std::string RewardCheck::ProblemWith(const RewardData& reward, std::string_view giver) {
  if (reward.IsNothing()) return {};
  // Paying less than nothing would take from the player.
  if (reward._Amount < 0) return fmt::format("{} can't give a negative amount ({})", giver, reward._Amount);
  if (reward.IsCurrency()) return {};
  if (!reward.IsFighter()) return fmt::format("{} can't give a {} reward", giver, EnumName(reward._Type));
  // Without a roster that can be searched the game doesn't start, and says so.
  auto* const roster = Assets::Load<ConfigFighter>("DataTable/ConfigFighter");
  // The roster is loaded by path, so this doesn't depend on ConfigDataManager having set its
  // pointer.
  if (roster && roster->HasKey() && !roster->GetRecord(reward.OriginAmount()))
    return fmt::format("there is no fighter {} in DataTable/ConfigFighter", reward.OriginAmount());
  return {};
}

void RewardCheck::Mend(RewardData& reward, std::string_view giver, const Data& at, Reader& reader,
                       std::string_view consequence) {
  const std::string problem = ProblemWith(reward, giver);
  if (problem.empty()) return;
  reader.Fail(at, "{}, {}", problem, consequence);
  reward = RewardData::Nothing();
}

// For callers without a Reader: the problem is logged and no read is failed.
void RewardCheck::Mend(RewardData& reward, std::string_view giver, std::string_view where) {
  const std::string problem = ProblemWith(reward, giver);
  if (problem.empty()) return;
  Log::Error("{}: {}, so it gives none", where, problem);
  reward = RewardData::Nothing();
}

}  // namespace zen
