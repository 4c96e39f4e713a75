/*
 * Lets the base manager handle the end of a rewarded video first, then counts a completed one
 * toward the daily video mission.
 */
#include "services/ads/GameAds.h"

#include "data/DailyTaskManager.h"

namespace zen {

ZEN_REGISTER(GameAds, GameAdsManager);

void GameAds::OnRewardAdsViewed(bool completed) {
  AdsManager::OnRewardAdsViewed(completed);
  if (completed) DailyTaskManager::I()->UpdateMissionProgress(DailyMission::kWatchVideos, 1);
}

}  // namespace zen
