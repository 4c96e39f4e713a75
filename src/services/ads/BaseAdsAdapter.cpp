/*
 * Holds the ad units named by the configuration and keeps them loaded, one download at a time.
 * Init sorts the units into a high and a low priority list, and StartAdsThread starts the loop
 * that works through them. The loop picks a missing unit, marks it as the current download and
 * waits until AdDownloadCallback reports success or failure, or until the time runs out. Both
 * sides share mCurrentDownload and mAdLoadState, so an answer counts only while its download is
 * current.
 */
#include "services/ads/BaseAdsAdapter.h"

#include "engine/core/Text.h"
#include "services/ads/BaseAdapterConfig.h"

namespace zen::Quillon::Ads {
namespace {

/// Added to the retry interval after the first, second, third and every later failure in a row.
constexpr std::array<float, 4> sAdsErrorDelayTime{10, 20, 30, 50};

/// The first missing unit from `offset` on, wrapping around, other than the one tried last.
AdStatusHandler* FirstMissing(const std::vector<AdStatusHandler*>& units, std::size_t offset,
                              const AdStatusHandler* last) {
  // With three units and an offset of 4, the order is 1, 2, 0. An empty list never enters the
  // loop, so there is no division by zero.
  for (std::size_t i = 0; i < units.size(); ++i) {
    AdStatusHandler* const unit = units[(offset + i) % units.size()];
    if (!unit->IsAvailable(0) && unit != last) return unit;
  }
  return nullptr;
}

}  // namespace

// Only the address is kept, so the configuration has to outlive the adapter. The flag comes last,
// as the request loop may start once it is set and needs the finished lists.
void BaseAdsAdapter::Init(const BaseAdapterConfig& config) {
  mConfig = &config;
  UpdateDownloadList();
  mInited = true;
}

void BaseAdsAdapter::UpdateDownloadList() {
  // Throws if the platform's settings are absent, so the caller has to check for them first, as
  // AdsManager::Init does.
  const PlatformConfig& platform = mConfig->Platform().value();
  for (const auto& [type, ids] : {std::pair{AdsType::RewardedVideo, platform.RewardedVideoId},
                                  {AdsType::OfferWall, platform.OfferWallId},
                                  {AdsType::Interstitial, platform.InterstitialId},
                                  {AdsType::Banner, platform.BannerlId}}) {
    for (const std::string& id : Split(ids, ';')) {
      // The first unit of a kind gets high priority and the others low: with "a;b;c", a goes into
      // the high list, b and c into the low one.
      if (!id.empty())
        RegisterUnit(id, type, id, DefaultUnit(type) ? mAdLowPriorityList : mAdHighPriorityList);
    }
  }
}

std::unique_ptr<AdStatusHandler> BaseAdsAdapter::CreateAdHandler(AdsType type, std::string id) {
  return std::make_unique<AdStatusHandler>(type, std::move(id));
}

// The map owns the units and the lists only point to them. An id that is already known stays with
// its first unit, even if it is named again for another kind.
void BaseAdsAdapter::RegisterUnit(const std::string& key, AdsType type, std::string id, Units& priorityList) {
  const auto [entry, added] = mAdDownloadHandler.emplace(key, CreateAdHandler(type, std::move(id)));
  if (!added) return;
  priorityList.push_back(entry->second.get());
  mDefaultAdLists[type].push_back(entry->second.get());
}

AdStatusHandler* BaseAdsAdapter::DefaultUnit(AdsType type) const {
  const auto units = mDefaultAdLists.find(type);
  return units == mDefaultAdLists.end() || units->second.empty() ? nullptr : units->second.front();
}

bool BaseAdsAdapter::IsAvailable(AdsType type, const std::string& adId) {
  const auto available = [](AdStatusHandler* unit) { return unit->IsAvailable(AdsAvailableSafeTime); };
  if (adId.empty()) return std::ranges::any_of(mDefaultAdLists[type], available);
  const auto unit = mAdDownloadHandler.find(adId);
  return unit != mAdDownloadHandler.end() && available(unit->second.get());
}

// Only stores the callback, replacing those of the previous show; nothing is shown here, hence the
// false.
bool BaseAdsAdapter::ShowAdsInterstitial(AdCallback callback, const std::string& /*adId*/) {
  mInterstitialAdCallback = {std::move(callback)};
  return false;
}

bool BaseAdsAdapter::ShowAdsReward(AdCallback callback, const std::string& /*adId*/) {
  mRewardAdCallback = {std::move(callback)};
  return false;
}

void BaseAdsAdapter::Answer(Callbacks& callbacks, bool completed) {
  // The list is emptied before the first call, so each callback is answered once, and one that
  // starts another ad can register anew without disturbing this loop.
  for (const AdCallback& callback : std::exchange(callbacks, {})) {
    if (callback) Log::Guard("An ad's callback", [&] { callback(completed); });
  }
}

void BaseAdsAdapter::StartAdsThread() {
  // A task that is already held means the loop was started before, so a second call does nothing.
  if (mConfig && mAdsThreadHolder == TaskId{}) {
    mAdsThreadHolder = StartRoutine(CRAutoRequestThread(mAdHighPriorityList, mAdLowPriorityList));
  }
}

// Takes the lists by value, so the routine has its own copies across its waits and doesn't see
// units registered later. The first unit of each kind is in the high list, so an empty one means
// there are no units at all.
Routine BaseAdsAdapter::CRAutoRequestThread(Units high, Units low) {
  std::size_t rotation = 0;
  std::size_t errors = 0;
  AdStatusHandler* unit = nullptr;
  while (!high.empty()) {
    const AdStatusHandler* const last = unit;
    // Passing over the unit tried last gives the others a turn. If it is the only one missing,
    // this round finds nothing and the next one may try it again.
    unit = FirstMissing(high, 0, last);
    // The offset grows with each look at this list, so its units take turns and one that keeps
    // failing can't hold up the rest.
    if (!unit) unit = FirstMissing(low, rotation++, last);
    if (unit) {
      co_await CRDownload(unit);
      errors = mAdLoadState == AdsLoadState::Error ? errors + 1 : 0;
      if (errors > 0) {
        // With a retry interval of 3 seconds, failures in a row wait 13, 23, 33 and then 53
        // seconds each time. A success sets the count back to zero.
        const float backOff = sAdsErrorDelayTime[std::min(errors, sAdsErrorDelayTime.size()) - 1];
        co_await Wait(mConfig->GetErrorRetryInterval() + backOff);
      }
    }
    co_await NextFrame();
  }
}

Routine BaseAdsAdapter::CRDownload(AdStatusHandler* unit) {
  while (FullscreenAdShowing()) co_await NextFrame();
  DownloadAd(*unit);
  Countdown timeout = mConfig->GetDownloadTimeout();
  while (mAdLoadState == AdsLoadState::Downloading) {
    co_await NextFrame();
    // Running out of time is reported as a failure of the current unit, which ends the Downloading
    // state and with it this loop.
    if (timeout.Tick()) AdDownloadCallback(unit->_Type, false, "timeout");
  }
}

void BaseAdsAdapter::DownloadAd(AdStatusHandler& unit) {
  mAdLoadState = AdsLoadState::Downloading;
  mCurrentDownload = &unit;
}

void BaseAdsAdapter::AdDownloadCallback(AdsType type, bool success, const std::string& /*error*/) {
  // Drops an answer that comes when no download is current, such as one after the timeout, or that
  // belongs to another kind of ad.
  if (!mCurrentDownload || mCurrentDownload->_Type != type) return;
  mAdLoadState = success ? AdsLoadState::Loaded : AdsLoadState::Error;
  // The current download is cleared before the unit is told, so a second answer finds nothing to
  // change.
  std::exchange(mCurrentDownload, nullptr)->OnAdAvailabilityUpdate(success);
}

}  // namespace zen::Quillon::Ads
