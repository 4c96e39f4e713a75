#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace zen::Quillon {
namespace Ads {

struct PlatformConfig {
  void Describe(Fields& fields);

  std::string AppId;
  // Unit ids, separated by ';'.
  std::string BannerlId;
  std::string InterstitialId;
  std::string RewardedVideoId;
  std::string OfferWallId;
  /// The setting `mediation_app_key` goes before this.
  std::string MediationAppKey;
  /// For a second network, should one be attached.
  std::string SecondaryAppKey;
  // Placement names and unit keys in turn, separated by ';'.
  std::string BannerAdPlacementConfig;
  std::string InterstitialAdPlacementConfig;
  std::string RewardAdPlacementConfig;
  std::string OfferWallPlacementConfig;
};

struct BaseAdapterConfig {
  void Describe(Fields& fields);

  const std::optional<PlatformConfig>& Platform() const { return Android; }
  float GetErrorRetryInterval() const { return AdsErrorRetryInterval; }
  float GetDownloadTimeout() const { return AdsDownloadTimeout; }

  float AdsErrorRetryInterval = 3;
  float AdsDownloadTimeout = 30;
  std::optional<PlatformConfig> Android;
  std::optional<PlatformConfig> iOS;
};

}  // namespace Ads

/// The framework's configuration asset.
struct FrameworkGlobalConfig {
  void Describe(Fields& fields);
  /// Without a platform's settings there are no ads; the file says so here, once.
  void Validate(const Data& source, Reader& reader);

  const Ads::BaseAdapterConfig* AdsConfig() const { return _AdsConfig ? &*_AdsConfig : nullptr; }
  const std::vector<std::string>& iOSAdditionalFramework() const { return _iOSAdditionalFramework; }

  std::optional<Ads::BaseAdapterConfig> _AdsConfig;
  std::optional<Ads::BaseAdapterConfig> _AdsConfigVIP;
  std::vector<std::string> _iOSAdditionalFramework;
};

}  // namespace zen::Quillon
