#pragma once

#include <limits>

#include "services/ads/AdsType.h"

namespace zen::Quillon::Ads {

/// One ad unit, and what is known of its availability.
class AdStatusHandler {
 public:
  AdStatusHandler(AdsType type, std::string id) : _Type(type), _Id(std::move(id)) {}
  virtual ~AdStatusHandler() = default;

  /// Whether it has been available for that many seconds. Asks the network when the last answer is stale.
  virtual bool IsAvailable(float safeTime);
  virtual bool BannerAdAvailable() const { return false; }
  virtual bool InterstitialAdAvailable() const { return false; }
  virtual bool RewardAdAvailable() const { return false; }
  virtual bool OfferWallAvailable() const { return false; }
  virtual void OnAdAvailabilityUpdate(bool available);

  const AdsType _Type;
  const std::string _Id;
  bool _Available = false;

 private:
  static constexpr double MaxAvailableTime = std::numeric_limits<float>::max();

  bool Probe() const;

  double mLastCheckTime = -1;
  double mAdAvailableTime = MaxAvailableTime;
};

}  // namespace zen::Quillon::Ads
