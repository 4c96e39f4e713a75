#pragma once

#include "services/ads/AdsManager.h"

namespace zen {

/// The game's ad manager: each completed video also counts toward a daily mission.
class GameAds final : public AdsManager {
 public:
  static constexpr const char* INTERSTITIAL_LOCATION_START = "start";
  static constexpr const char* INTERSTITIAL_LOCATION_END = "end";
  static constexpr const char* INTERSTITIAL_LOCATION_EXIT = "exit";

  static GameAds* I() { return &dynamic_cast<GameAds&>(*AdsManager::I()); }

 private:
  void OnRewardAdsViewed(bool completed) override;
};

/// Finds the `GameAds` under its own type.
class GameAdsManager final : public SingletonMono<GameAds> {};

}  // namespace zen
