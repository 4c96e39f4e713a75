#pragma once

#include "services/ads/AdProvider.h"
#include "services/ads/BaseAdsAdapter.h"

namespace zen::Quillon::Ads {

/// Drives the scene's `AdProvider`. Its events are brought to the main thread before anything is done with
/// them, and each show that starts is answered exactly once.
class MediationAdsAdapter final : public BaseAdsAdapter {
 public:
  void Init(const BaseAdapterConfig& config) override;
  void OnApplicationPause(bool paused) override;
  const BaseAdapterConfig* Config() const { return mConfig; }

  void HideAdsBanner() override;
  bool ShowAdsInterstitial(AdCallback callback, const std::string& adId) override;
  bool ShowAdsReward(AdCallback callback, const std::string& adId) override;
  bool ShowOfferWall(const std::string& placementName) override;
  void CheckOfferwallReward() override;

 private:
  std::unique_ptr<AdStatusHandler> CreateAdHandler(AdsType type, std::string id) override;
  void UpdateDownloadList() override;
  void DownloadAd(AdStatusHandler& unit) override;

  void OnEvent(const AdEvent& event);
  void OnRewardedVideoEvent(const AdEvent& event);
  void OnInterstitialEvent(const AdEvent& event);
  void OnOfferWallEvent(const AdEvent& event);
  void OnAvailabilityChanged(const AdEvent& event, Event<>& signal, TaskId& delayedSignal);

  void BeginShow(AdsType type);
  void EndShow();
  void SettleLateReward();
  void Restart(TaskId& task, Routine routine);

  Routine CRShowTimeoutThread(AdsType type);
  Routine CRWaitForReward();
  Routine CRInteruptWaitCheck();

  AdProvider* mProvider = nullptr;  // in the same scene
  bool mHaveRewarded = false;
  /// Of a video that closed before its reward came. Apart from the next video's, so that neither is lost.
  Callbacks mLateRewardCallback;
  TaskId mShowTimeoutThread{};
  TaskId mDelayRewardCheckThread{};
  TaskId mRewardedVideoDelayEventChanged{};
  TaskId mOfferWallDelayEventChanged{};
};

}  // namespace zen::Quillon::Ads
