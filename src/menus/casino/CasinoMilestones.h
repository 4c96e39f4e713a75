#pragma once

#include <array>
#include <map>
#include <optional>

#include "framework/ui/BaseUIComp.h"
#include "menus/casino/CasinoRewardConfig.h"

namespace zen {

class Button;
class Image;
class Label;

/// One milestone's tile. Its amounts are part of the template.
class CasinoSpecialRewardItem final : public BaseUIComp {
 public:
  void Describe(Fields& fields) override;

  void ShowReward(RewardType type);
  void ShowStatus(bool reached, bool claimed);

 private:
  std::map<RewardType, Ref<Object>> rewardImages;
  Ref<Object> claimedImageObj;
  Ref<Object> glowImage;
};

/// The casino's panel of rewards for spins made over the profile's whole life. It goes once all are claimed.
class CasinoMilestones final : public BaseUIComp {
 public:
  static constexpr std::size_t kCount = 4;
  using Table = std::array<CasinoRewardConfig, kCount>;

  /// Its fighter may be taken out for one that the roster lacks.
  static inline Table specialRewards{{{RewardType::DIAMOND, 20, 10},
                                      {RewardType::DIAMOND, 50, 30},
                                      {RewardType::DIAMOND, 100, 80},
                                      {RewardType::CHARACTER, 2, 150}}};
  /// Stands in for a fighter who is already owned.
  static constexpr Table specialRewards_Alternative{{{RewardType::DIAMOND, 20, 10},
                                                     {RewardType::DIAMOND, 50, 30},
                                                     {RewardType::DIAMOND, 100, 80},
                                                     {RewardType::DIAMOND, 100, 150}}};

  /// How full the bar is after that many spins. Each milestone owns an equal share of it.
  static float ProgressAt(int spins);

  void Describe(Fields& fields) override;
  void Awake() override;

  void UpdateSpecialRewardProgress();
  /// Pays the lowest milestone that is reached and unclaimed, if there is one.
  void ClaimNext();

  Ref<Button> SpecialRewardClaimButton;

 private:
  static RewardData RewardAt(std::size_t milestone);
  static std::optional<std::size_t> FirstClaimable();
  /// Null past the last one.
  static const CasinoRewardConfig* CasinoNextSpecialReward();
  /// The spins that reach it; more than anybody makes when there is none.
  static int NextRewardCondition();

  void InitSpecialReward();

  std::array<Ref<CasinoSpecialRewardItem>, kCount> specialRewarditems;
  Ref<Label> SpecialRewardProgressText;
  Ref<Image> BonusProgressFill;
};

}  // namespace zen
