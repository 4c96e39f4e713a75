#include "services/ads/GameAds.h"

#include "data/DailyTaskManager.h"

namespace zen {
namespace {

constexpr int kWatchVideosMission = 3;

}  // namespace

ZEN_REGISTER(GameAds, GameAdsManager);

void GameAds::OnRewardAdsViewed(bool completed) {
  AdsManager::OnRewardAdsViewed(completed);
  if (completed) DailyTaskManager::I()->UpdateMissionProgress(kWatchVideosMission, 1);
}

}  // namespace zen
