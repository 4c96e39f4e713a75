#pragma once

#include <optional>
#include <vector>

#include "services/ads/AdsType.h"

namespace zen::Quillon::Ads {

/// Something that happened to an ad of some kind.
struct AdEvent {
  enum class What {
    Loaded,
    LoadFailed,
    AvailabilityChanged,
    Opened,
    ShowSucceeded,
    Started,
    Ended,
    Rewarded,
    Closed,
    ShowFailed,
    Clicked,
    // What a click on a banner led to.
    ScreenPresented,
    ScreenDismissed,
    LeftApplication,
    /// Without `credits`, the request for them failed.
    Credited,
  };

  AdsType type;
  What what;
  bool available = false;
  std::string error;
  std::optional<CreditReport> credits;
};

/// An ad network, as the mediation adapter needs it. The adapter uses the first one in the scene.
class AdProvider {
 public:
  struct Setup {
    std::string appKey;
    std::vector<AdsType> units;
    bool clientSideOfferwallCallbacks = false;
    bool trackNetworkState = false;
    /// Called in the order of the events, on any thread, and only for `units`.
    std::function<void(AdEvent)> listener;
  };

  virtual ~AdProvider() = default;

  virtual void Init(Setup setup) = 0;
  /// An empty `instanceId` stands for any instance.
  virtual bool IsAvailable(AdsType type, const std::string& instanceId) const = 0;
  /// Rewarded videos and the offerwall load by themselves.
  virtual void LoadInterstitial() = 0;
  virtual void LoadBanner(bool top) = 0;
  virtual void HideBanner() = 0;
  virtual void Show(AdsType type, const std::string& placement) = 0;
  virtual void RequestOfferwallCredits() = 0;
  virtual void SetApplicationPaused(bool paused) = 0;
};

}  // namespace zen::Quillon::Ads
