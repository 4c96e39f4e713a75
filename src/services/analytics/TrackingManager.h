/*
 * Declares the hub between the game and the analytics back-ends. Callers use TrackEvent or one of
 * the standard methods, whose virtual form lets a game class add to the parameters before the
 * event is built. Back-ends live in two separate lists, one for ordinary and one for limited
 * events, and the hub owns both.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>

#include "framework/Singleton.h"
#include "services/ads/AdsType.h"
#include "services/analytics/CustomRuleEvent.h"
#include "services/analytics/IAnalytic.h"

namespace zen::Quillon::Analytics {

/// Hands every event to each analytics back-end. Main thread only.
class TrackingManager : public SingletonMono<TrackingManager> {
 public:
  // Clears the attribution id before the back-ends are created.
  void Start() override;
  void OnApplicationPause(bool paused) override;

  // The other overloads end here. Taking the parameters by value gives the back-ends a copy that
  // they may change.
  void TrackEvent(const std::string& eventName, EventParams parameters = {});
  void TrackEvent(const std::string& eventName, const std::string& key, const std::string& value);
  void TrackEvent(const std::string& eventName, std::span<const std::string> keysAndValues);
  /// Goes to `LimitedAnalytics` only.
  void TrackLimitedEvent(const std::string& eventName, EventParams parameters = {});

  // Empty by default; a derived class supplies the values.
  virtual std::string AttributionKey() const { return {}; }
  virtual std::string AttributionAppId() const { return {}; }
  // Override it to choose other back-ends. Their order in the list is the order of the calls.
  virtual void InitTracking();

  virtual void TrackAdsView(AdsType adsType, const EventParams& args);
  virtual void TrackAdsClick(AdsType adsType);
  virtual void TrackAdsReady(AdsType adsType, const EventParams& args);

  // An additional parameter replaces a fixed one of the same key.
  virtual void TrackMenuActiveTime(const std::string& menuName, float time,
                                   EventParams additionalParams = {});
  virtual void TrackTutorialBegin(EventParams additionalParams = {});
  virtual void TrackTutorialComplete(EventParams additionalParams = {});
  virtual void TrackLevelUp(const std::string& character, int level, EventParams additionalParams = {});
  virtual void TrackPostScore(const std::string& character, int level, int score,
                              EventParams additionalParams = {});
  virtual void TrackEarnVirtualCurrency(const std::string& type, int amount, const std::string& reason,
                                        EventParams additionalParams = {});
  virtual void TrackSpendVirtualCurrency(const std::string& type, int amount, const std::string& reason,
                                         EventParams additionalParams = {});
  virtual void TrackSelectContent(const std::string& contentType, const std::string& itemId,
                                  EventParams additionalParams = {});

  /// Replaces the custom rules with those of a JSON array.
  virtual void UpdateCustomRuleData(const std::string& data);

  // An event visits these from first to last and carries along what each one adds.
  std::vector<std::unique_ptr<IAnalytic>> Analytics;
  std::vector<std::unique_ptr<IAnalytic>> LimitedAnalytics;
  // Added to ordinary events while it isn't empty, so it may be set after the start.
  std::string AttributionID;

 private:
  void TrackStandard(const std::string& eventName, EventParams fixed, const EventParams& additional);

  // Rules by the name of the event that triggers them, so an event without rules costs one lookup.
  std::map<std::string, std::vector<CustomRuleEvent>> customRuleEventList;
  // Parameters of the latest rewarded ad. No value and empty parameters differ: TrackAdsClick uses
  // the first to recognise a plain interstitial.
  std::optional<EventParams> mRewardAdsTrackingCacheData;
};

}  // namespace zen::Quillon::Analytics

namespace zen {
using Quillon::Analytics::TrackingManager;
}
