/*
 * Remembers whether an ad unit is available, asks again when the answer is stale, and counts the
 * unit as ready only after it has stayed available for the time the caller wants.
 */
#include "services/ads/AdStatusHandler.h"

#include "engine/core/Time.h"

namespace zen::Quillon::Ads {
namespace {

constexpr double kProbeWhileAvailable = 5;
constexpr double kProbeWhileMissing = 1;

}  // namespace

bool AdStatusHandler::IsAvailable(float safeTime) {
  const double now = Time::Now();
  if (now > mLastCheckTime + (_Available ? kProbeWhileAvailable : kProbeWhileMissing)) {
    mLastCheckTime = now;
    // Only a change is passed on, as a repeated yes would restart the safe time.
    if (const bool probe = Probe(); probe != _Available) OnAdAvailabilityUpdate(probe);
  }
  // A unit available since second 10 passes a safe time of 2 from second 12 on.
  return _Available && mAdAvailableTime + safeTime <= now;
}

void AdStatusHandler::OnAdAvailabilityUpdate(bool available) {
  mLastCheckTime = Time::Now();
  _Available = available;
  mAdAvailableTime = available ? Time::Now() : MaxAvailableTime;
}

bool AdStatusHandler::Probe() const {
  switch (_Type) {
    case AdsType::Banner: return BannerAdAvailable();
    case AdsType::Interstitial: return InterstitialAdAvailable();
    case AdsType::RewardedVideo: return RewardAdAvailable();
    case AdsType::OfferWall: return OfferWallAvailable();
    default: return _Available;
  }
}

}  // namespace zen::Quillon::Ads
