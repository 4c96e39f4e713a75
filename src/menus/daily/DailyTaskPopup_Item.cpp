/*
 * Fills one mission row in two stages. SetMission writes what stays the same, namely the
 * description, the price and the look, and is meant to run once per row. UpdateProgress writes
 * what changes and can be repeated; it reads everything from the mission manager, so calling it
 * again is harmless.
 */
#include "menus/daily/DailyTaskPopup_Item.h"

#include "data/DailyTaskManager.h"
#include "data/GlobalInfo.h"
#include "data/config/ConfigDailyMission.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace zen {
namespace {

/// Rows that pay diamonds stand out from the rest.
constexpr float kPlainRowAlpha = 0.5F;

}  // namespace

ZEN_REGISTER(DailyTaskPopup_Item);

void DailyTaskPopup_Item::Describe(Fields& fields) {
  fields("ClaimedText", ClaimedText)("UnClaimObject", UnClaimObject)("ClaimButton", ClaimButton);
  fields("PriceText", PriceText)("PriceIcon", PriceIcon)("ProgressBar", ProgressBar);
  fields("backGroundImg", backGroundImg)("ProgressText", ProgressText);
  fields("TaskDescription", TaskDescription);
}

void DailyTaskPopup_Item::SetMission(const ConfigDailyMissionRecord& mission) {
  const RewardData& reward = mission.reward_info;
  TaskDescription->SetText(mission.desciption);
  PriceText->SetNumber(reward.CurrentAmount());
  // The icons are stored in the order of the reward types.
  PriceIcon->sprite = GlobalInfo::I()->RewardIcon.at(IndexOf(reward._Type));
  // Only ever lowers the alpha, so a row given a diamond mission later would stay faint.
  if (reward._Type != RewardType::DIAMOND) backGroundImg->color.a = kPlainRowAlpha;
}

void DailyTaskPopup_Item::UpdateProgress(const ConfigDailyMissionRecord& mission) {
  const DailyTaskManager& daily = *DailyTaskManager::I();
  // Capped at the target, so 12 of 10 reads as 10/10.
  const int progress = std::min(daily.GetMissionProgress(mission.id), mission.target);
  // 3 of 5 fills 0.6 of the bar. A finished mission takes the other branch, which also keeps a
  // target of 0 from being divided by.
  ProgressBar->fillAmount =
      progress < mission.target ? static_cast<float>(progress) / static_cast<float>(mission.target) : 1;
  ProgressText->Format("{}/{}", progress, mission.target);

  const bool claimed = daily.IsMissionClaimed(mission.id);
  ClaimedText->SetActive(claimed);
  UnClaimObject->SetActive(!claimed);
  // The popup reads this flag right afterwards to choose the button's sprite.
  ClaimButton->interactable = daily.CanClaimMission(mission.id);
}

}  // namespace zen
