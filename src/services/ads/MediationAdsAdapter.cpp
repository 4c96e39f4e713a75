/*
 * Drives the ad provider and turns its events into answers for those who asked for a show. The
 * listener queues events for the main thread, where `OnEvent` sorts them by what happened and by
 * kind. `BeginShow` notes the unit on screen and starts a time-out; a closing or failing event, or
 * the check after a resume, leads to `EndShow`. A rewarded video may close before its reward
 * arrives, so its callbacks then move to `mLateRewardCallback` until `SettleLateReward` answers
 * them.
 */
#include "services/ads/MediationAdsAdapter.h"

#include "engine/audio/Audio.h"
#include "framework/MainThreadDispatcher.h"
#include "services/Settings.h"
#include "services/ads/AdsManager.h"
#include "services/ads/BaseAdapterConfig.h"
#include "services/analytics/TrackingManager.h"

namespace zen::Quillon::Ads {
namespace {

using What = AdEvent::What;

constexpr float kShowTimeoutSeconds = 7;
constexpr int kShowTimeoutFrames = 90;
constexpr float kLateRewardSeconds = 1;
constexpr float kLateRewardStep = 0.03F;
constexpr float kResumeCheckSeconds = 1;

class MediationAdStatusHandler final : public AdStatusHandler {
 public:
  MediationAdStatusHandler(AdsType type, std::string id, const AdProvider& provider)
      : AdStatusHandler(type, std::move(id)), mProvider(provider) {}

  // A banner goes by the unit's own flag, while the other kinds ask the provider at the moment of
  // the call.
  bool BannerAdAvailable() const override { return _Available; }
  bool InterstitialAdAvailable() const override { return mProvider.IsAvailable(AdsType::Interstitial, _Id); }
  bool RewardAdAvailable() const override { return mProvider.IsAvailable(AdsType::RewardedVideo, _Id); }
  bool OfferWallAvailable() const override { return mProvider.IsAvailable(AdsType::OfferWall, {}); }

 private:
  // Held by reference, so the provider has to outlive the units.
  const AdProvider& mProvider;
};

/// Late enough that whoever hears it finds the unit available.
Routine CRDelayInternalEvent(Event<>* signal) {
  co_await Wait(BaseAdsAdapter::AdsAvailableSafeTime);
  co_await NextFrame();
  signal->Raise();
}

void MuteGame(bool mute) { Audio::SetVolume(mute ? 0.F : 1.F); }

}  // namespace

ZEN_REGISTER(MediationAdsAdapter);

void MediationAdsAdapter::Init(const BaseAdapterConfig& config) {
  mProvider = World::Current().Find<AdProvider>();
  if (!mProvider) return Log::Error("The scene has no ad provider");

  AdProvider::Setup setup{.appKey = Settings::Current().mediationAppKey, .trackNetworkState = true};
  // The key from the settings wins; the platform's configured key is used only when that one is
  // empty.
  if (setup.appKey.empty()) setup.appKey = config.Platform()->MediationAppKey;
  for (const AdsType type :
       {AdsType::Banner, AdsType::Interstitial, AdsType::RewardedVideo, AdsType::OfferWall}) {
    if (AdsManager::I()->Supports(type)) setup.units.push_back(type);
  }
  setup.clientSideOfferwallCallbacks = AdsManager::I()->Supports(AdsType::OfferWall);
  setup.listener = [self = Ref(this)](AdEvent event) {
    MainThreadDispatcher::Enqueue([self, event = std::move(event)] {
      // The adapter may be gone by the time the queued event runs, so the reference is tested here
      // and not when the event arrives.
      if (self) self->OnEvent(event);
    });
  };
  mProvider->Init(std::move(setup));
  BaseAdsAdapter::Init(config);
}

// Dereferences `mProvider`, so `Init` must have found a provider before a unit is made.
std::unique_ptr<AdStatusHandler> MediationAdsAdapter::CreateAdHandler(AdsType type, std::string id) {
  return std::make_unique<MediationAdStatusHandler>(type, std::move(id), *mProvider);
}

// Each enabled kind gets one unit with an empty id. All go into the high-priority list, in the
// order written here.
void MediationAdsAdapter::UpdateDownloadList() {
  for (const auto& [key, type] : {std::pair{"rewardad", AdsType::RewardedVideo},
                                  {"offerwall", AdsType::OfferWall},
                                  {"interstitialad0", AdsType::Interstitial},
                                  {"bannerad0", AdsType::Banner}}) {
    if (AdsManager::I()->IsAdEnabled(type)) RegisterUnit(key, type, {}, mAdHighPriorityList);
  }
}

void MediationAdsAdapter::DownloadAd(AdStatusHandler& unit) {
  using enum BannerPosition;
  BaseAdsAdapter::DownloadAd(unit);
  // Only interstitials and banners are asked for. The load of a rewarded video or an offerwall
  // ends when `OnAvailabilityChanged` hears that it is available.
  if (unit._Type == AdsType::Interstitial) mProvider->LoadInterstitial();
  if (unit._Type == AdsType::Banner) {
    mProvider->LoadBanner(mBannerPosition == Top || mBannerPosition == TopLeft ||
                          mBannerPosition == TopRight);
  }
}

void MediationAdsAdapter::HideAdsBanner() {
  BaseAdsAdapter::HideAdsBanner();
  AdsManager::EventOnBannerAdsChanged.Raise(false);
  const AdStatusHandler* const banner = DefaultUnit(AdsType::Banner);
  if (banner && banner->_Available) mProvider->HideBanner();
}

bool MediationAdsAdapter::ShowAdsInterstitial(AdCallback callback, const std::string& adId) {
  // On false the callback is dropped without an answer, so the caller has to carry on by itself.
  if (!IsInterstitialAdAvailable(adId)) return false;
  BaseAdsAdapter::ShowAdsInterstitial(std::move(callback), adId);
  BeginShow(AdsType::Interstitial);
  return true;
}

bool MediationAdsAdapter::ShowAdsReward(AdCallback callback, const std::string& adId) {
  if (!IsRewardAdAvailable(adId)) return false;
  BaseAdsAdapter::ShowAdsReward(std::move(callback), adId);
  BeginShow(AdsType::RewardedVideo);
  return true;
}

bool MediationAdsAdapter::ShowOfferWall(const std::string& placementName) {
  if (mProvider) mProvider->Show(AdsType::OfferWall, placementName);
  // True says only that there is a provider. An offerwall has no time-out and does not count as
  // the current full-screen ad.
  return mProvider != nullptr;
}

void MediationAdsAdapter::CheckOfferwallReward() {
  if (mProvider) mProvider->RequestOfferwallCredits();
}

void MediationAdsAdapter::OnApplicationPause(bool paused) {
  if (mProvider) mProvider->SetApplicationPaused(paused);
  if (!paused) StartRoutine(CRInteruptWaitCheck());
}

void MediationAdsAdapter::OnEvent(const AdEvent& event) {
  // Load results and clicks are treated alike for every kind, so they are taken out before the
  // events are split by kind.
  if (event.what == What::Loaded || event.what == What::LoadFailed) {
    AdDownloadCallback(event.type, event.what == What::Loaded, event.error);
    if (event.type == AdsType::Banner && event.what == What::Loaded) HideAdsBanner();
  } else if (event.what == What::Clicked) {
    TrackingManager::I()->TrackAdsClick(event.type);
  } else if (event.type == AdsType::RewardedVideo) {
    OnRewardedVideoEvent(event);
  } else if (event.type == AdsType::Interstitial) {
    OnInterstitialEvent(event);
  } else if (event.type == AdsType::OfferWall) {
    OnOfferWallEvent(event);
  }
}

// The reward may come before or after `Closed`. `Rewarded` only sets a flag; the callbacks are
// answered when the video closes or during the short wait that follows.
void MediationAdsAdapter::OnRewardedVideoEvent(const AdEvent& event) {
  switch (event.what) {
    case What::AvailabilityChanged:
      return OnAvailabilityChanged(event, InternalEventOnRewardAdsChanged, mRewardedVideoDelayEventChanged);
    case What::Opened:
      MuteGame(true);
      // An opened video may run longer than the time-out allows, so only the wait for its opening
      // is limited.
      StopTask(mShowTimeoutThread);
      return SettleLateReward();  // from here on, a reward is this video's
    case What::Rewarded: mHaveRewarded = true; return;
    case What::Closed:
      MuteGame(false);
      EndShow();
      // Added to the list rather than replacing it, so callbacks still waiting there keep their
      // turn. `mRewardAdCallback` is left empty for the next show.
      std::ranges::move(std::exchange(mRewardAdCallback, {}), std::back_inserter(mLateRewardCallback));
      return mHaveRewarded ? SettleLateReward() : Restart(mDelayRewardCheckThread, CRWaitForReward());
    case What::ShowFailed:
      MuteGame(false);
      Answer(mRewardAdCallback, false);
      return EndShow();
    default: return;
  }
}

void MediationAdsAdapter::OnInterstitialEvent(const AdEvent& event) {
  if (event.what == What::ShowSucceeded) {
    MuteGame(true);
    StopTask(mShowTimeoutThread);
  } else if (event.what == What::Closed || event.what == What::ShowFailed) {
    // The sound goes off only at `ShowSucceeded`, so a show that fails before that has nothing to
    // turn back on.
    if (event.what == What::Closed) MuteGame(false);
    // An interstitial earns no reward: having been closed is what counts as completed.
    Answer(mInterstitialAdCallback, event.what == What::Closed);
    EndShow();
  }
}

void MediationAdsAdapter::OnOfferWallEvent(const AdEvent& event) {
  if (event.what == What::AvailabilityChanged) {
    OnAvailabilityChanged(event, InternalEventOnOfferWallChanged, mOfferWallDelayEventChanged);
  } else if (event.what == What::Credited) {
    if (mOfferWallCallback) mOfferWallCallback(event.credits);
  } else if (event.what == What::Opened || event.what == What::Closed || event.what == What::ShowFailed) {
    MuteGame(event.what == What::Opened);
  }
}

// Updates the unit and tells the listeners. Good news is delayed and bad news is raised at once.
// If a unit becomes available and is lost half a second later, the pending signal is cancelled and
// only the loss is announced.
void MediationAdsAdapter::OnAvailabilityChanged(const AdEvent& event, Event<>& signal,
                                                TaskId& delayedSignal) {
  AdStatusHandler* const unit = DefaultUnit(event.type);
  if (!unit) return;
  // If this unit is the one being loaded, its availability is also the end of that load, which has
  // to be reported as such.
  if (event.available && CurrentDownload() == unit) {
    AdDownloadCallback(event.type, true, {});
  } else {
    unit->OnAdAvailabilityUpdate(event.available);
  }
  if (event.available) return Restart(delayedSignal, CRDelayInternalEvent(&signal));
  StopTask(delayedSignal);
  signal.Raise();
}

// The unit and the time-out are in place before the provider is called, so a provider that never
// reports back still leads to `ShowFailed`.
void MediationAdsAdapter::BeginShow(AdsType type) {
  mCurrentFullscreenAd = DefaultUnit(type);
  Restart(mShowTimeoutThread, CRShowTimeoutThread(type));
  mProvider->Show(type, {});
}

void MediationAdsAdapter::EndShow() {
  // Left running, the time-out would fail whichever show came next.
  StopTask(mShowTimeoutThread);
  // The ad has been used up or has failed, so its unit becomes unavailable. A second call finds no
  // current ad and changes nothing.
  if (mCurrentFullscreenAd) std::exchange(mCurrentFullscreenAd, nullptr)->OnAdAvailabilityUpdate(false);
}

void MediationAdsAdapter::SettleLateReward() {
  StopTask(mDelayRewardCheckThread);
  // The flag is cleared as it is read, so one reward can't pay for two videos. With no callbacks
  // waiting, this just discards a leftover reward.
  Answer(mLateRewardCallback, std::exchange(mHaveRewarded, false));
}

void MediationAdsAdapter::Restart(TaskId& task, Routine routine) {
  StopTask(task);
  task = StartRoutine(std::move(routine));
}

// Both limits must be passed. At 60 frames a second the 7 seconds decide; at 10 they bring only
// about 70 frames, so the wait goes on past 90, to roughly 9 seconds. A stalled game thus gets
// time to handle events already queued.
Routine MediationAdsAdapter::CRShowTimeoutThread(AdsType type) {
  const std::int64_t firstFrame = Time::Frame();
  co_await WaitUnscaled(kShowTimeoutSeconds);
  while (Time::Frame() - firstFrame <= kShowTimeoutFrames) co_await NextFrame();
  OnEvent({.type = type, .what = What::ShowFailed, .error = "timeout"});
}

// Looks for the reward about every 0.03 seconds, for one second at most. A reward 0.4 seconds
// after closing is answered with true; one after 1.2 seconds comes too late, and the answer was
// false. Unscaled time keeps a paused game from prolonging the wait.
Routine MediationAdsAdapter::CRWaitForReward() {
  const double end = Time::UnscaledNow() + kLateRewardSeconds;
  while (!mHaveRewarded && Time::UnscaledNow() < end) co_await WaitUnscaled(kLateRewardStep);
  SettleLateReward();
}

Routine MediationAdsAdapter::CRInteruptWaitCheck() {
  // A show that starts after the resume wasn't interrupted.
  const TaskId interrupted = mShowTimeoutThread;
  // Gives the provider's own closing event time to arrive; if it does, no ad is showing any more
  // and nothing is left to do.
  co_await Wait(kResumeCheckSeconds);
  if (!FullscreenAdShowing() || mShowTimeoutThread != interrupted || !AdsManager::IsInstanceValid())
    co_return;
  MuteGame(false);
  // Ended before the callbacks are answered, so a show started by one of them keeps its own unit
  // and time-out.
  EndShow();
  Answer(mInterstitialAdCallback, false);
  Answer(mRewardAdCallback, false);
}

}  // namespace zen::Quillon::Ads
