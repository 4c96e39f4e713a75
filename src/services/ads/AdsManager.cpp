/*
 * Stands between the game's screens and the ad adapter, and keeps the saved record of videos
 * viewed and offerwall credits. Once all saved data is loaded, Init creates the adapter, forwards
 * its events and reads the placement tables; without a configuration or provider the adapter stays
 * null and requests are declined. Availability checks and shows turn a placement into a unit key
 * and pass it to the adapter, whose answers come back through callbacks. Offerwall credits are
 * polled by a routine, added to the saved totals and held there until ConsumeOfferwallCredits
 * clears them.
 */
#include "services/ads/AdsManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Text.h"
#include "framework/Utility.h"
#include "framework/ui/CanvasManager.h"
#include "services/ads/AdProvider.h"
#include "services/ads/BaseAdapterConfig.h"
#include "services/ads/MediationAdsAdapter.h"
#include "services/analytics/TrackingManager.h"

namespace zen::Quillon::Ads {
namespace {

constexpr float kFirstCreditPollDelay = 3;
constexpr int kCreditPollSeconds = 300;

// Reads names and keys in turn: "a;1;b;2" gives a the key 1 and b the key 2. A last name without a
// key is dropped, and a repeated name keeps its last key.
std::map<std::string, std::string> ParsePlacements(const std::string& text) {
  const std::vector<std::string> entries = Split(text, ';');
  std::map<std::string, std::string> keys;
  for (std::size_t i = 0; i + 1 < entries.size(); i += 2) keys[entries[i]] = entries[i + 1];
  return keys;
}

}  // namespace

void AdsSaveData::Describe(Fields& fields) {
  fields("RemoveAds", RemoveAds)("RewardAdsViewed", RewardAdsViewed);
  fields("UseInterstitialForReward", UseInterstitialForReward);
  fields("TotalOfferwallCreditRewarded", TotalOfferwallCreditRewarded);
}

void AdsManager::Describe(Fields& fields) {
  fields("_Config", _Config)("AutoStartAdThread", AutoStartAdThread)("SupportAdsType", SupportAdsType);
  fields("OfferwallCreditNames", OfferwallCreditNames)("_DefaultBannerPosition", _DefaultBannerPosition);
  fields("_ShowSimpleLoadingScreen", _ShowSimpleLoadingScreen);
  fields("_UseInterstitialForRewardAd", _UseInterstitialForRewardAd);
}

void AdsManager::OnLoaded(SaveRepairs& repairs) {
  repairs.ClampCount("RewardAdsViewed", mData.RewardAdsViewed);
  // The player's record goes before the scene's value. A new record has no choice yet, so it takes
  // the scene's and stores it, which also makes the dereference below valid.
  if (!mData.UseInterstitialForReward) SetUseInterstitialForReward(_UseInterstitialForRewardAd);
  _UseInterstitialForRewardAd = *mData.UseInterstitialForReward;
  // Adds a total of zero for a currency new to the record and leaves the saved totals as they are.
  for (const std::string& name : OfferwallCreditNames) mData.TotalOfferwallCreditRewarded.try_emplace(name);
}

void AdsManager::OnAllDataLoaded() {
  // The adapter exists from the first successful Init on, so a later load neither builds a second
  // one nor subscribes twice.
  if (mAdapter) return;
  Init();
  if (Supports(AdsType::OfferWall)) StartRoutine(CRAutoCheckOfferwallReward());
}

const BaseAdapterConfig* AdsManager::CurrentConfig() const {
  const FrameworkGlobalConfig* const config = _Config.Get();
  return config ? config->AdsConfig() : nullptr;
}

void AdsManager::Init() {
  const BaseAdapterConfig* const config = CurrentConfig();
  // A configuration that can't be read, or lacks the settings, has said so as it was read.
  if (!config || !config->Platform()) return;
  // Without a provider there are no ads to show, and the game goes on without them.
  if (!World::Current().Find<AdProvider>()) {
    return Log::Error("scenes/{}.yaml: no object has an ad provider, so the game goes on without ads",
                      Self().GetScene().Name());
  }

  mAdapter = Object::Create("AdsAdapter", &Self())->Add<MediationAdsAdapter>();
  mAdapter->Init(*config);
  mAdapter->SetBannerPosition(_DefaultBannerPosition);
  // The adapter's events are only a signal. The value raised to the game is asked for at that
  // moment, and the empty key means any unit of the kind.
  BaseAdsAdapter::InternalEventOnInterstitialAdsChanged.Subscribe(
      this, [this] { EventOnInterstitialAdsChanged.Raise(mAdapter->IsInterstitialAdAvailable({})); });
  BaseAdsAdapter::InternalEventOnRewardAdsChanged.Subscribe(
      this, [this] { EventOnRewardAdsChanged.Raise(mAdapter->IsRewardAdAvailable({})); });
  BaseAdsAdapter::InternalEventOnOfferWallChanged.Subscribe(
      this, [this] { EventOnOfferWallChanged.Raise(mAdapter->IsOfferWallAvailable({})); });
  mAdapter->SetOfferWallCallback([this](const auto& report) { OnOfferwallCredits(report); });

  const PlatformConfig& platform = *config->Platform();
  mPlacements = {{AdsType::Banner, ParsePlacements(platform.BannerAdPlacementConfig)},
                 {AdsType::Interstitial, ParsePlacements(platform.InterstitialAdPlacementConfig)},
                 {AdsType::RewardedVideo, ParsePlacements(platform.RewardAdPlacementConfig)},
                 {AdsType::OfferWall, ParsePlacements(platform.OfferWallPlacementConfig)}};
  if (AutoStartAdThread) UpdateAdThread();
}

void AdsManager::UpdateAdThread() {
  // Without a configuration there are no ads, as the configuration said when it was read.
  if (!mAdapter) return;
  StartRoutine(CRUpdateAdThread());
}

// The request loop works on the adapter's unit lists, so it has to wait until the adapter is
// initialised.
Routine AdsManager::CRUpdateAdThread() {
  while (!mAdapter->IsInited()) co_await NextFrame();
  mAdapter->StartAdsThread();
}

// Banners and interstitials are kept only while interstitials may stand in for rewarded videos.
// InterstitialRewardedVideo is a label for tracking and has no units, so it is never enabled.
bool AdsManager::IsAdEnabled(AdsType type) const {
  if (type == AdsType::RewardedVideo || type == AdsType::OfferWall) return Supports(type);
  return (type == AdsType::Banner || type == AdsType::Interstitial) && Supports(type) &&
         _UseInterstitialForRewardAd;
}

bool AdsManager::IsFullscreenAdShowing() const { return mAdapter && mAdapter->FullscreenAdShowing(); }

// Tests the adapter first, so a caller that gets true may use mAdapter without a check of its own.
bool AdsManager::CanAsk() const { return mAdapter && Utility::HasInternet(); }

void AdsManager::ReportRequest(AdsType type, const std::string& location) const {
  if (!location.empty() && !IsFullscreenAdShowing())
    TrackingManager::I()->TrackAdsReady(type, {{"location", location}});
}

// An empty or unknown placement gives an empty key, which the adapter takes as any unit of that
// kind, so a missing table entry doesn't block the ad.
std::string AdsManager::UnitKey(AdsType type, const std::string& placement) {
  const auto entry = mPlacements[type].find(placement);
  return placement.empty() || entry == mPlacements[type].end() ? std::string() : entry->second;
}

// The request is reported before the answer is known, so requests that find no ad are reported
// too. An interstitial counts only if the caller and the setting both allow it.
bool AdsManager::IsRewardAvailable(const std::string& location, const std::string& placement,
                                   bool rewardAdOnly) {
  if (!CanAsk()) return false;
  ReportRequest(AdsType::RewardedVideo, location);
  if (mAdapter->IsRewardAdAvailable(UnitKey(AdsType::RewardedVideo, placement))) return true;
  return !rewardAdOnly && _UseInterstitialForRewardAd && mAdapter->IsInterstitialAdAvailable({});
}

// Tries a rewarded video first and an interstitial second. Tracking and the loading popup come
// only after one of them has been accepted, so a refusal leaves no trace on the screen or in the
// analytics.
bool AdsManager::ShowRewardVideo(AdCallback callback, const std::string& location,
                                 const std::string& itemName, const std::string& placement,
                                 bool rewardAdOnly) {
  if (!mAdapter || IsFullscreenAdShowing()) return false;
  const auto onViewed = [this](bool completed) { OnRewardAdsViewed(completed); };
  AdsType shown = AdsType::RewardedVideo;
  // The callback is copied here, since the interstitial below still needs it if no video can be
  // shown.
  if (mAdapter->ShowAdsReward(callback, UnitKey(AdsType::RewardedVideo, placement))) {
    // Added only after the show was accepted, so a refused one can't count as viewed. That is
    // early enough because the answer comes in a later frame.
    mAdapter->AddRewardCallback(onViewed);
  } else if (!rewardAdOnly && _UseInterstitialForRewardAd &&
             mAdapter->ShowAdsInterstitial(std::move(callback), {})) {
    mAdapter->AddInterstitialCallback(onViewed);
    shown = AdsType::InterstitialRewardedVideo;
  } else {
    return false;
  }
  if (_ShowSimpleLoadingScreen) CanvasManager::ShowSystemLoadingPopup(true);
  TrackingManager::I()->TrackAdsView(shown, {{"location", location}, {"type", itemName}});
  return true;
}

// Only a completed view is counted, but the popup is closed either way; otherwise a video that was
// broken off would leave it on the screen.
void AdsManager::OnRewardAdsViewed(bool completed) {
  if (completed) Utility::AddSaturating(Edit().RewardAdsViewed, 1);
  if (_ShowSimpleLoadingScreen) CanvasManager::ShowSystemLoadingPopup(false);
}

// Sets the live value and the saved one together, as OnLoaded restores the first from the second.
void AdsManager::SetUseInterstitialForReward(bool use) {
  _UseInterstitialForRewardAd = use;
  Edit().UseInterstitialForReward = use;
}

// The callback runs before this returns, so a caller must have its own state ready before the
// call.
bool AdsManager::ShowInterstitial(const AdCallback& callback, const std::string& /*reason*/,
                                  const std::string& /*placement*/) {
  if (callback) callback(false);
  return false;
}

bool AdsManager::IsInterstitialAvailabie(const std::string& placement) {
  return CanAsk() && mAdapter->IsInterstitialAdAvailable(UnitKey(AdsType::Interstitial, placement));
}

void AdsManager::HideBanner() {
  if (mAdapter) mAdapter->HideAdsBanner();
}

void AdsManager::SetBannerPosition(BannerPosition position) {
  if (mAdapter) mAdapter->SetBannerPosition(position);
}

bool AdsManager::IsOfferWallAvailable(const std::string& location, const std::string& placement) {
  if (!CanAsk()) return false;
  ReportRequest(AdsType::OfferWall, location);
  return mAdapter->IsOfferWallAvailable(UnitKey(AdsType::OfferWall, placement));
}

// The adapter gets the placement's own name here, not the unit key that the availability check
// uses.
void AdsManager::ShowOfferWall(const std::string& location, const std::string& placement) {
  if (mAdapter && mAdapter->ShowOfferWall(placement)) {
    TrackingManager::I()->TrackAdsView(AdsType::OfferWall, {{"location", location}});
  }
}

void AdsManager::CheckOfferwallReward() {
  if (mAdapter && !IsFullscreenAdShowing()) mAdapter->CheckOfferwallReward();
}

// Polls for credits for as long as the routine lives. The first request waits until an offerwall
// has become available, which IsOfferWallAvailable can't report without an adapter and a
// connection.
Routine AdsManager::CRAutoCheckOfferwallReward() {
  co_await Wait(kFirstCreditPollDelay);
  while (!IsOfferWallAvailable()) co_await Wait(1);
  // Starting at -1 makes the first eligible pass ask at once. That pass sets 300 and lowers it to
  // 299, so the next request comes 301 eligible passes later, about five minutes. Passes made
  // offline or in an unsafe state don't count down.
  for (int countdown = -1;;) {
    if (Utility::HasInternet() && IsSafeState()) {
      if (countdown < 0) {
        CheckOfferwallReward();
        countdown = kCreditPollSeconds;
      }
      --countdown;
    }
    co_await Wait(1);
  }
}

void AdsManager::OnOfferwallCredits(const std::optional<CreditReport>& report) {
  // No report means the request failed; the totals stay as they are until a later poll.
  if (!report) return;
  for (const std::string& name : OfferwallCreditNames) {
    // The report's names are in lower case, so "Credits" is looked up as "credits", while the
    // total keeps the configured spelling.
    const auto entry = report->find(ToLower(name));
    // A currency that is missing or whose amount isn't a number counts as 0, and amounts of 0 or
    // less change nothing.
    const int credits = entry == report->end() ? 0 : ParseInteger(entry->second).value_or(0);
    if (credits > 0) Utility::AddSaturating(Edit().TotalOfferwallCreditRewarded[name], credits);
  }
  const auto held = [](const auto& total) { return total.second > 0; };
  // Looks at the saved totals and not at this report, so credits left unclaimed from an earlier
  // session are offered again even if nothing new has come in.
  if (std::ranges::any_of(mData.TotalOfferwallCreditRewarded, held)) HandleOfferwallReward();
}

void AdsManager::HandleOfferwallReward() { Log::Warning("Need to override and implement for each game!!!"); }

// The totals are gone after this, so whoever pays the player has to read them first. The entries
// themselves stay, at zero, and only currencies with credits are tracked.
void AdsManager::ConsumeOfferwallCredits() {
  for (auto& [name, total] : Edit().TotalOfferwallCreditRewarded) {
    if (total > 0)
      TrackingManager::I()->TrackEvent("ADS_OFFERWALL_CLAIM", {{"type", name}, {"value", total}});
    total = 0;
  }
}

}  // namespace zen::Quillon::Ads
