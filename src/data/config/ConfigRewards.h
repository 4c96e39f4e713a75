#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/RewardData.h"

namespace zen {

/// Rewards that are claimed one after another, each with a stand-in for a fighter who is already owned.
struct RewardLadder {
  std::vector<RewardData> OriginReward;
  std::vector<RewardData> AlternativeReward;

  void Describe(Fields& fields);

  int Count() const { return static_cast<int>(OriginReward.size()); }
  bool IsAligned() const { return AlternativeReward.size() >= OriginReward.size(); }
  /// What claiming that entry would pay now.
  const RewardData& RewardAt(int index) const;

 protected:
  /// A reward that can't be given is reported and made nothing: that entry gives none, and the rest stand.
  /// `giver` and `entry` are for the reports: "the calendar" and "day".
  void Check(const Data& source, Reader& reader, std::string_view giver, std::string_view entry);
};

/// The calendar: one entry a day.
struct ConfigDailyReward : RewardLadder {
  void Validate(const Data& source, Reader& reader) { Check(source, reader, "the calendar", "day"); }
};

/// The story's star bonuses.
struct ConfigStoryBonus : RewardLadder {
  /// The total of stars that each needs.
  std::vector<int> StarRequirement;

  void Describe(Fields& fields);
  /// A bonus without its stars could be claimed at any time, so a short `StarRequirement` turns the star
  /// bonus off (`IsAligned` is then false).
  void Validate(const Data& source, Reader& reader);
  bool IsAligned() const {
    return RewardLadder::IsAligned() && StarRequirement.size() >= OriginReward.size();
  }
};

struct ConfigGameMode {
  std::string Description;
  /// By `GameDifficult`; empty for a mode that pays nothing.
  std::vector<RewardData> Rewards;

  void Describe(Fields& fields);
  /// A list that is short or broken is reported and filled out with nothing, so that the rest stand.
  void Validate(const Data& source, Reader& reader);
  /// Nothing for a mode that pays nothing.
  const RewardData& RewardFor(GameDifficult difficulty) const;

  static constexpr std::size_t kDifficulties = static_cast<std::size_t>(GameDifficult::NUM);
};

}  // namespace zen
