#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "services/ads/AdStatusHandler.h"

namespace zen::Quillon::Ads {

struct BaseAdapterConfig;

enum class AdsLoadState { Idle, Downloading, Loaded, Error };

/// Stands between the ad manager and one ad network: keeps the units loaded, one at a time, and knows which
/// full-screen ad is showing and whom to tell when it ends.
class BaseAdsAdapter : public Behaviour {
 public:
  using OfferWallCallback = std::function<void(const std::optional<CreditReport>&)>;

  /// A unit counts as available only after this many seconds.
  static constexpr float AdsAvailableSafeTime = 1;

  static inline Event<> InternalEventOnBannerAdsChanged;
  static inline Event<> InternalEventOnInterstitialAdsChanged;
  static inline Event<> InternalEventOnRewardAdsChanged;
  static inline Event<> InternalEventOnOfferWallChanged;

  virtual void Init(const BaseAdapterConfig& config);
  virtual void StartAdsThread();
  virtual void SetBannerPosition(BannerPosition position) { mBannerPosition = position; }
  virtual void ShowAdsBanner() { mBannerAdVisibility = true; }
  virtual void HideAdsBanner() { mBannerAdVisibility = false; }
  virtual bool ShowAdsInterstitial(AdCallback callback, const std::string& adId);
  virtual bool ShowAdsReward(AdCallback callback, const std::string& adId);
  virtual bool ShowOfferWall(const std::string& /*placementName*/) { return false; }
  virtual void CheckOfferwallReward() {}

  // An empty id stands for any unit of the kind.
  virtual bool IsInterstitialAdAvailable(const std::string& adId) {
    return IsAvailable(AdsType::Interstitial, adId);
  }
  virtual bool IsRewardAdAvailable(const std::string& adId) {
    return IsAvailable(AdsType::RewardedVideo, adId);
  }
  virtual bool IsOfferWallAvailable(const std::string& adId) { return IsAvailable(AdsType::OfferWall, adId); }

  bool IsInited() const { return mInited; }
  bool FullscreenAdShowing() const { return mCurrentFullscreenAd != nullptr; }
  AdStatusHandler* CurrentDownload() const { return mCurrentDownload; }
  void AddRewardCallback(AdCallback callback) { mRewardAdCallback.push_back(std::move(callback)); }
  void AddInterstitialCallback(AdCallback callback) {
    mInterstitialAdCallback.push_back(std::move(callback));
  }
  void SetOfferWallCallback(OfferWallCallback callback) { mOfferWallCallback = std::move(callback); }

 protected:
  using Units = std::vector<AdStatusHandler*>;
  using Callbacks = std::vector<AdCallback>;

  virtual std::unique_ptr<AdStatusHandler> CreateAdHandler(AdsType type, std::string id);
  virtual void UpdateDownloadList();
  virtual void DownloadAd(AdStatusHandler& unit);
  /// Ends the load in progress, if it is of that kind.
  virtual void AdDownloadCallback(AdsType type, bool success, const std::string& error);

  void RegisterUnit(const std::string& key, AdsType type, std::string id, Units& priorityList);
  /// The unit that shows and events of that kind use, if there is one.
  AdStatusHandler* DefaultUnit(AdsType type) const;
  /// Empties the list first, so that a callback may start the next show.
  static void Answer(Callbacks& callbacks, bool completed);

  bool mInited = false;
  const BaseAdapterConfig* mConfig = nullptr;
  BannerPosition mBannerPosition = BannerPosition::Bottom;
  Callbacks mRewardAdCallback;
  OfferWallCallback mOfferWallCallback;
  Callbacks mInterstitialAdCallback;
  bool mBannerAdVisibility = false;
  Units mAdHighPriorityList;
  Units mAdLowPriorityList;
  AdStatusHandler* mCurrentFullscreenAd = nullptr;

 private:
  bool IsAvailable(AdsType type, const std::string& adId);
  Routine CRAutoRequestThread(Units high, Units low);
  Routine CRDownload(AdStatusHandler* unit);

  TaskId mAdsThreadHolder{};
  std::map<std::string, std::unique_ptr<AdStatusHandler>> mAdDownloadHandler;
  std::map<AdsType, Units> mDefaultAdLists;
  AdsLoadState mAdLoadState = AdsLoadState::Idle;
  AdStatusHandler* mCurrentDownload = nullptr;
};

}  // namespace zen::Quillon::Ads
