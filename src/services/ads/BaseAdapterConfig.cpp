/*
 * Ties the keys of the framework's configuration asset to the fields of the ad settings, and
 * checks as the asset is read that the ads have what they need. The ad manager relies on that
 * check to have reported a gap, and stays silent about it itself.
 */
#include "services/ads/BaseAdapterConfig.h"

namespace zen::Quillon {

// The keys must match the asset letter for letter, "BannerlId" included.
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

void FrameworkGlobalConfig::Validate(const Data& source, Reader& reader) {
  const Data* const ads = source.Find("_AdsConfig");
  // Points at the _AdsConfig entry if the source has one and otherwise at the whole source.
  // Returning here also keeps the next test from using an absent configuration.
  if (!_AdsConfig) return reader.Report(ads ? *ads : source, "_AdsConfig is missing, so there are no ads");
  // Platform() looks at Android alone, so a configuration with only iOS settings is reported as
  // well.
  if (!_AdsConfig->Platform()) {
    reader.Report(ads ? *ads : source, "names no platform's settings (Android), so there are no ads");
  }
}

}  // namespace zen::Quillon
