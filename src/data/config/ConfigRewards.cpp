/*
 * Reads the reward lists and evens them out at load time, so that later lookups find an entry for
 * each index. Validate reports what is short or can't be given and puts a reward of nothing in its
 * place. RewardAt and RewardFor then choose from the mended lists, the first by what the player
 * owns and the second by difficulty.
 */
#include "data/config/ConfigRewards.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/config/RewardCheck.h"

namespace zen {

void RewardLadder::Describe(Fields& fields) {
  fields("OriginReward", OriginReward)("AlternativeReward", AlternativeReward);
}

const RewardData& RewardLadder::RewardAt(int index) const {
  // Both lists are indexed whichever reward is chosen, and `at` throws past the end, so they must
  // be equally long; Check sees to that.
  return GameData::I()->UnlessOwned(OriginReward.at(index), AlternativeReward.at(index));
}

void RewardLadder::Check(const Data& source, Reader& reader, std::string_view giver, std::string_view entry) {
  // The longer list sets the length. With 7 originals and 5 alternatives, the report says that
  // from day 6 on each gives none, and the alternatives are padded to 7.
  const std::size_t count = std::max(OriginReward.size(), AlternativeReward.size());
  for (auto [name, rewards] :
       {std::pair{"OriginReward", &OriginReward}, {"AlternativeReward", &AlternativeReward}}) {
    const Data* const list = source.Find(name);
    if (list) {
      for (std::size_t index = 0; index < rewards->size() && index < list->items.size(); ++index) {
        RewardCheck::Mend((*rewards)[index], giver, list->items[index], reader,
                          fmt::format("so {} {} gives none", entry, index + 1));
      }
    }
    // A short list would leave entries with no reward at all; those give nothing, and the rest stand.
    if (rewards->size() < count) {
      reader.Fail(list ? *list : source, "{} lists {} of the {} entries, so from {} {} on each gives none",
                  name, rewards->size(), count, entry, rewards->size() + 1);
      rewards->resize(count, RewardData::Nothing());
    }
  }
}

void ConfigStoryBonus::Describe(Fields& fields) {
  // This Describe hides the inherited one, so without the call the two reward lists wouldn't be
  // read.
  RewardLadder::Describe(fields);
  fields("StarRequirement", StarRequirement);
}

void ConfigStoryBonus::Validate(const Data& source, Reader& reader) {
  Check(source, reader, "the story", "star bonus");
  // Compared after Check, which may have lengthened OriginReward: 3 originals, 4 alternatives and
  // 3 star totals end as 4 against 3, and the bonus is off. StarRequirement isn't padded, as that
  // would make IsAligned true.
  if (StarRequirement.size() >= OriginReward.size()) return;
  const Data* const list = source.Find("StarRequirement");
  if (list) {
    reader.Fail(*list, "lists {} of the {} star bonuses, so the star bonus is off", StarRequirement.size(),
                OriginReward.size());
  } else {
    reader.Fail(source, "StarRequirement is missing, so the star bonus is off");
  }
}

void ConfigGameMode::Describe(Fields& fields) { fields("Description", Description)("Rewards", Rewards); }

// Three cases are told apart: a missing or null list is reported here, one of another type was
// reported earlier, and an explicit [] is accepted and stays empty. Any other outcome ends with
// exactly one entry for each difficulty, padded or cut.
void ConfigGameMode::Validate(const Data& source, Reader& reader) {
  const Data* const list = source.Find("Rewards");
  // A list of another type has been reported as it was read.
  const bool readable = list && list->IsList();
  if (!list || list->IsNull()) {
    reader.Fail(list ? *list : source,
                "{}give one reward for each difficulty, or [] for a mode that pays nothing",
                list ? "" : "Rewards is missing: ");
  } else if (readable && !Rewards.empty() && Rewards.size() != kDifficulties) {
    reader.Fail(*list, "lists {} rewards, one for each of the {} difficulties", Rewards.size(),
                kDifficulties);
  }
  if (readable) {
    for (std::size_t index = 0; index < Rewards.size() && index < list->items.size(); ++index) {
      RewardCheck::Mend(Rewards[index], "a mode", list->items[index], reader,
                        fmt::format("so {} pays none", EnumName(static_cast<GameDifficult>(index))));
    }
  }
  // Only a mode that pays nothing says so with an empty list; what is left out of any other pays nothing.
  if (!readable || !Rewards.empty()) Rewards.resize(kDifficulties, RewardData::Nothing());
}

const RewardData& ConfigGameMode::RewardFor(GameDifficult difficulty) const {
  // Static, because a reference to it is returned and must outlive the call.
  static constexpr RewardData kNothing = RewardData::Nothing();
  const std::size_t index = IndexOf(difficulty);
  // The bounds check also covers the empty list of a mode that pays nothing.
  return index < Rewards.size() ? Rewards[index] : kNothing;
}

}  // namespace zen
