/*
 * Distributes events to the back-ends and builds the standard ones, such as ad, currency and level
 * events. The overloads and standard methods all end in the TrackEvent that takes EventParams,
 * which applies the custom rules, stamps the attribution id and then calls the back-ends in the
 * order of their creation. Limited events take a shorter way, straight to a second list of
 * back-ends. Ad views leave their parameters in a cache from which a later click is reported.
 */
#include "services/analytics/TrackingManager.h"

#include "framework/JsonHelper.h"
#include "services/analytics/ServiceAnalytics.h"
#include "services/analytics/SocialAnalytics.h"

namespace zen::Quillon::Analytics {
namespace {

/// The events of one kind of ad; empty where there is none.
struct AdEvents {
  std::string_view request;
  std::string_view impression;
  std::string_view limitedImpression;
};

// In the order of AdsType.
constexpr std::array<AdEvents, 5> kAdEvents{{
    {"ADS_BANNER_REQUEST", "ADS_BANNER_IMPRESSION", ""},
    {"ADS_INTERSTITIAL_REQUEST", "ADS_INTERSTITIAL_IMPRESSION", "af_ad_view_interstitial"},
    {"ADS_REWARD_REQUEST", "ADS_REWARD_IMPRESSION", "af_ad_view_rewarded"},
    {"", "ADS_REWARD_INTERSTITIAL_IMPRESSION", "af_ad_view_rewarded"},
    {"ADS_OFFERWALL_REQUEST", "ADS_OFFERWALL_IMPRESSION", ""},
}};

// The enum value is the row number, so a new kind of ad needs a row at the same position. A value
// beyond the table makes at() throw std::out_of_range.
const AdEvents& EventsOf(AdsType type) { return kAdEvents.at(static_cast<std::size_t>(type)); }

}  // namespace

// Meant to run once per manager: InitTracking appends without clearing, so a second run would
// double the back-ends and send each event twice.
void TrackingManager::Start() {
  AttributionID.clear();
  InitTracking();
}

void TrackingManager::InitTracking() {
  // The order matters. What SocialAnalytics adds to an event is seen by ServiceAnalytics after it,
  // and not the other way round.
  Analytics.emplace_back(std::make_unique<SocialAnalytics>())->Init({});
  Analytics.emplace_back(std::make_unique<ServiceAnalytics>())->Init({});
}

void TrackingManager::OnApplicationPause(bool paused) {
  for (const auto& backEnd : Analytics) backEnd->ApplicationOnPause(paused);
}

void TrackingManager::TrackEvent(const std::string& eventName, EventParams parameters) {
  // Rules see the parameters before the attribution id is added. The limited events they produce
  // skip this method, so a rule cannot set off another rule.
  if (const auto rules = customRuleEventList.find(eventName); rules != customRuleEventList.end()) {
    for (const CustomRuleEvent& rule : rules->second) {
      if (const auto limited = rule.ProcessEvent(parameters)) TrackLimitedEvent(*limited);
    }
  }
  // The parameters are this call's own copy, so neither this stamp nor what a back-end adds
  // reaches the caller's container.
  if (!AttributionID.empty()) parameters.Set("attribution_id", AttributionID);
  for (const auto& backEnd : Analytics) backEnd->TrackEvent(eventName, parameters);
}

void TrackingManager::TrackEvent(const std::string& eventName, const std::string& key,
                                 const std::string& value) {
  TrackEvent(eventName, EventParams{{key, value}});
}

void TrackingManager::TrackEvent(const std::string& eventName, std::span<const std::string> keysAndValues) {
  EventParams parameters;
  // Pairs up neighbours and ignores a last key without a value: five strings give two parameters.
  // Writing i + 1 on the left avoids size() - 1, which would wrap around for an empty span.
  for (std::size_t i = 0; i + 1 < keysAndValues.size(); i += 2)
    parameters.Set(keysAndValues[i], keysAndValues[i + 1]);
  TrackEvent(eventName, std::move(parameters));
}

// Applies no custom rules and adds no attribution id. With no limited back-ends it does nothing.
void TrackingManager::TrackLimitedEvent(const std::string& eventName, EventParams parameters) {
  for (const auto& backEnd : LimitedAnalytics) backEnd->TrackEvent(eventName, parameters);
}

void TrackingManager::TrackAdsReady(AdsType adsType, const EventParams& args) {
  // Kept so that a click on the rewarded video can be reported with the parameters of the ad that
  // was loaded.
  if (adsType == AdsType::RewardedVideo) mRewardAdsTrackingCacheData = args;
  if (const std::string name(EventsOf(adsType).request); !name.empty()) TrackEvent(name, args);
}

void TrackingManager::TrackAdsView(AdsType adsType, const EventParams& args) {
  const bool rewarded = adsType == AdsType::RewardedVideo || adsType == AdsType::InterstitialRewardedVideo;
  // A view of any other kind empties the cache, so its click cannot inherit the parameters of an
  // earlier rewarded ad.
  mRewardAdsTrackingCacheData = rewarded ? std::optional(args) : std::nullopt;
  // Needs no check for an empty name, because each row of the table has an impression event.
  TrackEvent(std::string(EventsOf(adsType).impression), args);
  if (const std::string name(EventsOf(adsType).limitedImpression); !name.empty()) TrackLimitedEvent(name);
}

void TrackingManager::TrackAdsClick(AdsType adsType) {
  // A copy, empty if nothing is cached; the cache itself stays for further clicks.
  const EventParams cached = mRewardAdsTrackingCacheData.value_or(EventParams{});
  if (adsType == AdsType::RewardedVideo) {
    TrackEvent("ADS_REWARD_CLICK", cached);
  } else if (adsType == AdsType::Interstitial) {
    // Both interstitial kinds can be clicked under the type Interstitial, and the cache tells them
    // apart: filled after a rewarded interstitial's view, empty after a plain one's.
    TrackEvent(mRewardAdsTrackingCacheData ? "ADS_REWARD_INTERSTITIAL_CLICK" : "ADS_INTERSTITIAL_CLICK",
               cached);
  } else if (adsType == AdsType::Banner) {
    TrackEvent("ADS_BANNER_CLICK");
  }
  // Sent for each type, including those that have no click event of their own above.
  TrackLimitedEvent("af_ad_click", {{"af_adrev_ad_type", std::string(EnumName(adsType))}});
}

void TrackingManager::TrackStandard(const std::string& eventName, EventParams fixed,
                                    const EventParams& additional) {
  // Merged last so that the caller wins: a fixed "level" of 5 and an additional "level" of 7 send
  // 7.
  fixed.SetAll(additional);
  TrackEvent(eventName, std::move(fixed));
}

void TrackingManager::TrackMenuActiveTime(const std::string& menuName, float time,
                                          EventParams additionalParams) {
  TrackStandard("MENU", {{"name", menuName}, {"time", time}}, additionalParams);
}

void TrackingManager::TrackTutorialBegin(EventParams additionalParams) {
  TrackEvent("tutorial_begin", std::move(additionalParams));
}

void TrackingManager::TrackTutorialComplete(EventParams additionalParams) {
  TrackEvent("tutorial_complete", std::move(additionalParams));
}

void TrackingManager::TrackLevelUp(const std::string& character, int level, EventParams additionalParams) {
  TrackStandard("level_up", {{"character", character}, {"level", level}}, additionalParams);
}

void TrackingManager::TrackPostScore(const std::string& character, int level, int score,
                                     EventParams additionalParams) {
  TrackStandard("post_score", {{"character", character}, {"level", level}, {"score", score}},
                additionalParams);
}

void TrackingManager::TrackEarnVirtualCurrency(const std::string& type, int amount, const std::string& reason,
                                               EventParams additionalParams) {
  TrackStandard("earn_virtual_currency",
                {{"virtual_currency_name", type}, {"value", amount}, {"reason", reason}}, additionalParams);
}

void TrackingManager::TrackSpendVirtualCurrency(const std::string& type, int amount,
                                                const std::string& reason, EventParams additionalParams) {
  TrackStandard("spend_virtual_currency",
                {{"virtual_currency_name", type}, {"value", amount}, {"item_name", reason}},
                additionalParams);
}

void TrackingManager::TrackSelectContent(const std::string& contentType, const std::string& itemId,
                                         EventParams additionalParams) {
  TrackStandard("select_content", {{"content_type", contentType}, {"item_id", itemId}}, additionalParams);
}

void TrackingManager::UpdateCustomRuleData(const std::string& data) {
  // Empty text counts as an empty array and so removes all rules, unlike text that can't be read.
  auto rules =
      JsonHelper::getJsonArray<CustomRuleEvent>(data.empty() ? "[]" : data, "the custom analytics rules");
  if (!rules) return;  // unreadable: the old rules stay
  customRuleEventList.clear();
  for (CustomRuleEvent& rule : *rules) {
    // A rule that fails to build is skipped without affecting the others. Rules for the same event
    // keep their order in the array, which is the order in which TrackEvent runs them.
    if (rule.Build()) customRuleEventList[rule.eventName].push_back(rule);
  }
}

}  // namespace zen::Quillon::Analytics
