#include "services/ads/BaseAdapterConfig.h"

namespace zen::Quillon {

void Ads::PlatformConfig::Describe(Fields& fields) {
  fields("AppId", AppId)("BannerlId", BannerlId)("InterstitialId", InterstitialId);
  fields("RewardedVideoId", RewardedVideoId)("OfferWallId", OfferWallId)("MediationAppKey", MediationAppKey);
  fields("SecondaryAppKey", SecondaryAppKey);
  fields("BannerAdPlacementConfig", BannerAdPlacementConfig);
  fields("InterstitialAdPlacementConfig", InterstitialAdPlacementConfig);
  fields("RewardAdPlacementConfig", RewardAdPlacementConfig)("OfferWallPlacementConfig",
                                                             OfferWallPlacementConfig);
}

void Ads::BaseAdapterConfig::Describe(Fields& fields) {
  fields("AdsErrorRetryInterval", AdsErrorRetryInterval)("AdsDownloadTimeout", AdsDownloadTimeout);
  fields("Android", Android)("iOS", iOS);
}

void FrameworkGlobalConfig::Describe(Fields& fields) {
  fields("_AdsConfig", _AdsConfig)("_AdsConfigVIP", _AdsConfigVIP)("_iOSAdditionalFramework",
                                                                   _iOSAdditionalFramework);
}

}  // namespace zen::Quillon
