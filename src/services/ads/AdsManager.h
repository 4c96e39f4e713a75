#pragma once

#include <array>
#include <optional>

#include "framework/Singleton.h"
#include "framework/save/SavedComponent.h"
#include "services/ads/AdsType.h"

namespace zen::Quillon {
struct FrameworkGlobalConfig;
}

namespace zen::Quillon::Ads {

class BaseAdsAdapter;
struct BaseAdapterConfig;

struct AdsSaveData {
  void Describe(Fields& fields);

  bool RemoveAds = true;
  int RewardAdsViewed = 0;
  /// Absent in a new record.
  std::optional<bool> UseInterstitialForReward;
  std::map<std::string, int> TotalOfferwallCreditRewarded;
};

/// The screens' one way to advertising. It grants nothing itself, and it shows no ad that the player hasn't
/// asked for: banners and interstitials count as removed for everyone.
///
/// Where a location or a placement is optional, the empty text stands for none.
class AdsManager : public SingletonMono<AdsManager>, public SavedComponent<AdsSaveData> {
 public:
  using SaveData = AdsSaveData;

  static inline Event<bool> EventOnBannerAdsChanged;
  static inline Event<bool> EventOnInterstitialAdsChanged;
  static inline Event<bool> EventOnRewardAdsChanged;
  static inline Event<bool> EventOnOfferWallChanged;

  AdsManager() : SavedComponent("ads") {}

  void Describe(Fields& fields) override;
  void OnAllDataLoaded() override;
  /// Starts the request loop; asking again is harmless.
  void UpdateAdThread();

  /// True: `callback` will be called exactly once, in a later frame. False: it will never be.
  bool ShowRewardVideo(AdCallback callback, const std::string& location, const std::string& itemName,
                       const std::string& placement = {}, bool rewardAdOnly = false);
  /// With a location, this also reports the request.
  virtual bool IsRewardAvailable(const std::string& location = {}, const std::string& placement = {},
                                 bool rewardAdOnly = false);
  int GetRewardAdsViewNumber() const { return mData.RewardAdsViewed; }
  void SetUseInterstitialForReward(bool use);

  /// Always declines, calling back with false at once.
  bool ShowInterstitial(const AdCallback& callback, const std::string& reason,
                        const std::string& placement = {});
  virtual bool IsInterstitialAvailabie(const std::string& placement = {});

  void HideBanner();
  void SetBannerPosition(BannerPosition position);

  virtual bool IsOfferWallAvailable(const std::string& location = {}, const std::string& placement = {});
  void ShowOfferWall(const std::string& location, const std::string& placement = {});
  void CheckOfferwallReward();
  /// Reports the credits held, and gives them up.
  void ConsumeOfferwallCredits();

  virtual const BaseAdapterConfig* CurrentConfig() const;
  virtual bool IsAdsRemoved() const { return true; }
  bool IsFullscreenAdShowing() const;
  bool Supports(AdsType type) const { return SupportAdsType.at(static_cast<std::size_t>(type)); }
  /// Whether the adapter keeps a unit of that kind loaded.
  bool IsAdEnabled(AdsType type) const;

 protected:
  void OnLoaded(SaveRepairs& repairs) override;
  virtual void OnRewardAdsViewed(bool completed);
  virtual void HandleOfferwallReward();
  virtual Routine CRAutoCheckOfferwallReward();
  virtual bool IsSafeState() const { return true; }

 private:
  void Init();
  Routine CRUpdateAdThread();
  bool CanAsk() const;
  void ReportRequest(AdsType type, const std::string& location) const;
  std::string UnitKey(AdsType type, const std::string& placement);
  void OnOfferwallCredits(const std::optional<CreditReport>& report);

  /// Without it there are no ads.
  Maybe<const FrameworkGlobalConfig*> _Config;
  bool AutoStartAdThread = true;
  std::array<bool, 5> SupportAdsType{true, true, true, true, true};
  std::vector<std::string> OfferwallCreditNames{"Credits"};
  BannerPosition _DefaultBannerPosition = BannerPosition::Bottom;
  bool _ShowSimpleLoadingScreen = false;
  bool _UseInterstitialForRewardAd = false;

  Ref<BaseAdsAdapter> mAdapter;
  std::map<AdsType, std::map<std::string, std::string>> mPlacements;
};

}  // namespace zen::Quillon::Ads

namespace zen {
using Quillon::Ads::AdsManager;
}
