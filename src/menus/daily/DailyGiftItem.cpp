/*
 * Draws one calendar tile from what it is handed, and remembers nothing about the day itself.
 * ShowReward picks the group and content that fit the reward, while ShowDay sets the caption and
 * the overlays; neither relies on the other having run.
 */
#include "menus/daily/DailyGiftItem.h"

#include "data/config/ConfigDataManager.h"
#include "engine/anim/Portrait.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace zen {

ZEN_REGISTER(DailyGiftItem);

void DailyGiftItem::Describe(Fields& fields) {
  fields("Background", Background);
  fields("RewardType", RewardTypeObject)("RewardAmount", RewardAmount);
  fields("FighterImage", FighterImage)("ClaimText", ClaimText)("ClaimedFade", ClaimedFade);
  fields("glowImg", glowImg);
}

void DailyGiftItem::Need(Needs& needs) {
  // ShowReward reads this map with at(), which throws on a missing key.
  needs.Keys("RewardAmount", RewardAmount, {RewardType::ZENIE, RewardType::DIAMOND});
}

void DailyGiftItem::ShowReward(const RewardData& reward, Color amountColor) {
  // A type without a group of its own leaves them all hidden.
  for (const auto& [type, group] : RewardTypeObject) group->SetActive(type == reward._Type);
  if (reward.IsCurrency()) {
    Label& amount = *RewardAmount.at(reward._Type);
    amount.Format("x{}", reward.CurrentAmount());
    amount.color = amountColor;
  } else if (reward.IsFighter()) {
    // For a fighter, the amount holds the fighter's id.
    FighterImage->SetSkin(ConfigDataManager::Fighter(reward.CurrentAmount()).avatar_full);
  } else if (!reward.IsNothing()) {
    Log::Error("DailyGiftPopup UNKNOWN REWARD TYPE");
  }
}

void DailyGiftItem::ShowDay(int day, bool claimed, bool current) {
  glowImg->SetActive(current);
  ClaimedFade->SetActive(claimed);
  ClaimText->SetText(claimed ? "CLAIMED" : fmt::format("DAY {}", day));
}

}  // namespace zen
