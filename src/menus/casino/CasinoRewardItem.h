#pragma once

#include <array>
#include <map>

#include "data/GameEnums.h"
#include "framework/ui/BaseUIComp.h"

namespace zen {

class Image;
class Label;
class Portrait;
class Sprite;

/// Shows one prize, on the wheel or among the results of ten spins.
class CasinoRewardItem final : public BaseUIComp {
 public:
  void Describe(Fields& fields) override;

  /// For a fighter, the amount is its id.
  void SetReward(RewardType type, int amount);

  RewardType CacheRewardType = RewardType::ZENIE;
  int CacheRewardAmount = 0;

 private:
  /// Smallest first.
  using Piles = std::array<const Sprite*, 3>;

  void ShowPile(RewardType currency, int amount);

  std::map<RewardType, Ref<Object>> _RewardType;
  std::map<RewardType, Ref<Image>> RewardImage;
  /// A type without a label shows no amount.
  std::map<RewardType, Ref<Label>> RewardAmount;
  Ref<Portrait> FighterImage;
  Piles goldImg{};
  Piles diamondImg{};
  bool notChangeSprite = false;
};

}  // namespace zen
