/*
 * Lists the daily missions, one row each, and claims their rewards. Awake copies the template once
 * per mission, and UpdateUI then refreshes those rows from the mission manager, both when the
 * popup opens and when the manager's event fires while it is enabled. Claims and resets go to the
 * manager too, so the rows hold no progress of their own. The notification listens to the same
 * event to show or hide itself.
 */
#include "menus/daily/DailyTaskPopup.h"

#include <algorithm>

#include "data/DailyTaskManager.h"
#include "data/config/ConfigDataManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menus/MenuActions.h"
#include "menus/ads/RewardedVideo.h"
#include "menus/daily/DailyTaskPopup_Item.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/GameTracking.h"

namespace zen {
namespace {

const std::vector<ConfigDailyMissionRecord>& Missions() {
  return ConfigDataManager::configDailyMission->records;
}

bool IsClaimed(const ConfigDailyMissionRecord& mission) {
  return DailyTaskManager::I()->IsMissionClaimed(mission.id);
}
bool CanClaim(const ConfigDailyMissionRecord& mission) {
  return DailyTaskManager::I()->CanClaimMission(mission.id);
}

}  // namespace

ZEN_REGISTER(DailyTaskPopup, DailyTaskNotification);

void DailyTaskPopup::Describe(Fields& fields) {
  ClosablePopup::Describe(fields);
  fields("RowTemplate", RowTemplate)("RefreshTasks", RefreshTasks)("AllClaimed", AllClaimed);
  fields("claimButtonNormalSprite", claimButtonNormalSprite)("claimButtonLockedSprite",
                                                             claimButtonLockedSprite);
}

void DailyTaskPopup::Awake() {
  for (const ConfigDailyMissionRecord& mission : Missions()) {
    DailyTaskPopup_Item* const row = Instantiate(*RowTemplate, RowTemplate->Self().Parent());
    row->Self().name = fmt::format("Mission{}", mission.id);
    row->SetMission(mission);
    // The handler keeps a reference into the config's records, so that list must neither be
    // replaced nor grow while the rows exist.
    BindButton(*row->ClaimButton, MenuSoundIndex::CHOOSE, [this, &mission] { Claim(mission); });
    // Rows are added in the order of the missions, because UpdateUI pairs the two lists by index.
    mItemList.emplace_back(row);
  }
  // Hidden only after the copying, so that the copies are made from an active template.
  RowTemplate->SetActive(false);
  BindButton(*RefreshTasks, MenuSoundIndex::CLICK, [this] { ShowAdsRefreshTask(); });
  ClosablePopup::Awake();
}

void DailyTaskPopup::OnEnable() {
  DailyTaskManager::EventOnDailyMissionUpdated.Subscribe(this, &DailyTaskPopup::UpdateUI);
}

void DailyTaskPopup::OnDisable() { DailyTaskManager::EventOnDailyMissionUpdated.Unsubscribe(this); }

void DailyTaskPopup::Init(const InitParams& /*params*/) {
  UpdateAdsButton(true);
  // Catches up with changes made while the popup was disabled and not subscribed.
  UpdateUI();
}

void DailyTaskPopup::UpdateAdsButton(bool available) { RefreshTasks->interactable = available; }

void DailyTaskPopup::UpdateUI() {
  for (std::size_t i = 0; i < mItemList.size(); ++i) {
    mItemList[i]->UpdateProgress(Missions()[i]);
    // Read after UpdateProgress, which is what sets `interactable`; the other way round, the
    // sprite would lag one update behind.
    const Button& claim = *mItemList[i]->ClaimButton;
    if (Image* const face = claim.Self().Get<Image>())
      face->sprite = claim.interactable ? claimButtonNormalSprite : claimButtonLockedSprite;
  }
  // True for an empty list as well, in which case the rows give way to the refresh panel.
  const bool allClaimed = std::ranges::all_of(Missions(), IsClaimed);
  AllClaimed->SetActive(allClaimed);
  RowTemplate->Self().Parent()->SetActive(!allClaimed);
}

void DailyTaskPopup::Claim(const ConfigDailyMissionRecord& mission) {
  // Takes the id by value, since the offer may call this after Claim has returned.
  const auto claim = [id = mission.id](int multiplier) {
    DailyTaskManager::I()->ClaimMisson(id, multiplier);
  };
  const RewardData& reward = mission.reward_info;
  // A fighter can't be doubled, and without a video there is nothing to offer, so both are claimed
  // at once.
  if (reward.IsFighter() || !AdsManager::I()->IsRewardAvailable()) return claim(1);
  RewardedVideo::OfferDouble(UIIdentifier, reward._Type, reward.CurrentAmount(), claim);
}

void DailyTaskPopup::ShowAdsRefreshTask() {
  RewardedVideo::Request(UIIdentifier, GameTracking::kItemRefreshMissions, [](bool completed) {
    if (completed) DailyTaskManager::I()->ResetDailyMission();
  });
}

void DailyTaskNotification::Awake() {
  UpdateStatus();
  // Subscribed here and not in OnEnable: UpdateStatus may switch off its own object, which must
  // still hear the event that brings it back.
  DailyTaskManager::EventOnDailyMissionUpdated.Subscribe(this, &DailyTaskNotification::UpdateStatus);
}

void DailyTaskNotification::UpdateStatus() { SetActive(std::ranges::any_of(Missions(), CanClaim)); }

}  // namespace zen
