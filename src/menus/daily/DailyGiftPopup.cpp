/*
 * Draws the gift calendar and claims today's gift. Awake fetches the reward table, which Init then
 * needs to draw a tile for each day; the number of days already claimed decides which tile is
 * today's. Drawing that tile also stores its reward, which the video button uses later to name its
 * request. Both buttons end in OnClaim, which claims at most once and closes the popup.
 */
#include "menus/daily/DailyGiftPopup.h"

#include "data/DailyTaskManager.h"
#include "data/GlobalInfo.h"
#include "data/config/ConfigRewards.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menus/MenuActions.h"
#include "menus/ads/RewardedVideo.h"
#include "menus/daily/DailyGiftItem.h"
#include "services/analytics/GameTracking.h"
#include "services/remote/GameRemoteConfig.h"

namespace zen {

ZEN_REGISTER(DailyGiftPopup);

void DailyGiftPopup::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields("DailyGift", DailyGift)("ButtonClaim", ButtonClaim)("ButtonClaimAds", ButtonClaimAds);
  fields("ClaimAdsMultiplier", ClaimAdsMultiplier);
  fields("NormalClaimTextColor", NormalClaimTextColor)("CurrentClaimTextColor", CurrentClaimTextColor);
  fields("NormalClaimAmountTextColor", NormalClaimAmountTextColor);
  fields("CurrentClaimAmountTextColor", CurrentClaimAmountTextColor);
  fields("ClaimedBackgroundSprite", ClaimedBackgroundSprite)("SpecialBackgroundSprite",
                                                             SpecialBackgroundSprite);
}

// A tile for each day of the reward table.
void DailyGiftPopup::Need(Needs& needs) {
  BaseUIMenu::Need(needs);
  // Without a GlobalInfo there is no table to count, so no number of tiles is asked for.
  if (!GlobalInfo::IsInstanceValid()) return;
  if (const ConfigDailyReward* const config = GlobalInfo::I()->DailyRewards())
    needs.Entries("DailyGift", DailyGift, static_cast<std::size_t>(config->Count()));
}

void DailyGiftPopup::Awake() {
  mConfig = &GlobalInfo::I()->GetConfigDailyReward();
  BindButton(*ButtonClaim, MenuSoundIndex::CLICK, [this] { OnClaim(1); });
  BindButton(*ButtonClaimAds, MenuSoundIndex::CLICK, [this] { ShowAdsDoubleReward(); });
}

void DailyGiftPopup::Init(const InitParams& /*params*/) {
  UpdateUI();
  ClaimAdsMultiplier->Format("CLAIM X{}", GameRemoteConfig::I()->DailyRewardMultiplier());
}

// Goes through the button rather than OnClaim, so that the safe choice behaves as a press of the
// plain claim.
void DailyGiftPopup::HandleSafeChoice() { ButtonClaim->Click(); }

// The button stays usable whatever the ad status, since a video that isn't completed still claims
// the plain gift.
void DailyGiftPopup::UpdateAdsStatus(bool /*available*/) { ButtonClaimAds->interactable = true; }

void DailyGiftPopup::UpdateUI() {
  // A count of days, which also serves as the index of today's tile. After two claims, indexes 0
  // and 1 are claimed and index 2, shown as day 3, is current.
  const int claimedDays = DailyTaskManager::I()->GetDailyRewardClaimedTime();
  for (int index = 0; index < mConfig->Count(); ++index) DrawDay(index, claimedDays);
}

void DailyGiftPopup::DrawDay(int index, int claimedDays) {
  const auto position = static_cast<std::size_t>(index);
  const bool claimed = index < claimedDays;
  const bool current = index == claimedDays;
  // A claimed fighter is owned by now, and is still the one to show.
  const RewardData& reward = claimed ? mConfig->OriginReward[position] : mConfig->RewardAt(index);

  DailyGiftItem& tile = *DailyGift.at(position);
  tile.ShowReward(reward, current ? CurrentClaimAmountTextColor : NormalClaimAmountTextColor);
  tile.ShowDay(index + 1, claimed, current);
  tile.Background->color = current ? CurrentClaimTextColor : NormalClaimTextColor;
  if (current) {
    // Kept as a copy, because the video button needs the type long after this reference has gone.
    mCacheCurrentReward = reward;
    // Only a currency can be doubled.
    ButtonClaimAds->SetActive(reward.IsCurrency());
  } else {
    // Today's tile keeps the sprite it already has. In a table of seven days, index 6 gets the
    // special sprite and the others share one, whether claimed or still to come.
    tile.Background->sprite =
        index + 1 == mConfig->Count() ? SpecialBackgroundSprite : ClaimedBackgroundSprite;
  }
}

void DailyGiftPopup::OnClaim(int multiplier) {
  // A video answers a moment after it closes. A claim in between must not lead to tomorrow's gift too.
  if (DailyTaskManager::I()->HasDailyReward()) DailyTaskManager::I()->ClaimDailyReward(multiplier);
  // Closes even if there was nothing left to claim.
  Pop();
}

void DailyGiftPopup::ShowAdsDoubleReward() {
  const std::string item =
      fmt::format("{}{}", GameTracking::kItemDouble, EnumName(mCacheCurrentReward._Type));
  RewardedVideo::Request(UIIdentifier, item, [this](bool completed) {
    // A video that was broken off gives a multiplier of 1, so the player doesn't lose the gift by
    // trying.
    OnClaim(completed ? GameRemoteConfig::I()->DailyRewardMultiplier() : 1);
  });
}

}  // namespace zen
