/*
 * Draws one prize: it switches on the group for the reward's type, then fills in either a
 * fighter's portrait or a currency's pile and amount. The pile is picked by comparing the amount
 * with two limits.
 */
#include "menus/casino/CasinoRewardItem.h"

#include <algorithm>

#include "data/config/ConfigDataManager.h"
#include "engine/anim/Portrait.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace zen {
namespace {

// The most that the small and the middle pile stand for.
constexpr std::array kGoldPileLimits{10, 50};
constexpr std::array kDiamondPileLimits{5, 20};

}  // namespace

ZEN_REGISTER(CasinoRewardItem);

void CasinoRewardItem::Describe(Fields& fields) {
  fields("_RewardType", _RewardType)("RewardImage", RewardImage)("RewardAmount", RewardAmount);
  fields("goldImg", goldImg)("diamondImg", diamondImg);
  fields("FighterImage", FighterImage);
  fields("notChangeSprite", notChangeSprite);
}

void CasinoRewardItem::SetReward(RewardType type, int amount) {
  CacheRewardType = type;
  CacheRewardAmount = amount;
  for (const auto& [groupType, group] : _RewardType) group->SetActive(groupType == type);
  if (type == RewardType::CHARACTER)
    return FighterImage->SetSkin(ConfigDataManager::Fighter(amount).avatar_full);
  // The lookup comes first because operator[] would add an empty entry for a type that has no
  // image.
  if (RewardImage.contains(type) && !notChangeSprite) ShowPile(type, amount);
  if (RewardAmount.contains(type)) RewardAmount[type]->SetNumber(amount);
}

void CasinoRewardItem::ShowPile(RewardType currency, int amount) {
  const bool gold = currency == RewardType::ZENIE;
  const auto& limits = gold ? kGoldPileLimits : kDiamondPileLimits;
  // Finds the first limit not below the amount: 10 gold gives 0, 20 gives 1, and 60 passes both
  // limits and gives 2, the last of the three sprites.
  const auto size = static_cast<std::size_t>(std::ranges::lower_bound(limits, amount) - limits.begin());
  RewardImage[currency]->sprite = (gold ? goldImg : diamondImg)[size];
}

}  // namespace zen
