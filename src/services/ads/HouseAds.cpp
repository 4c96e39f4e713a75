/*
 * Plays the game's own trailer as the ad and tells the listener how it went. `Show` pushes the
 * trailer, and its closing comes back through `OnTrailerClosed`; both turn what happened into
 * events. `Report` drops the kinds that `mSetup.units` doesn't list and posts the rest to a
 * background thread, so nothing is heard before `Init` has stored the setup.
 */
#include "services/ads/HouseAds.h"

#include "engine/device/Background.h"
#include "framework/ui/CanvasManager.h"
#include "services/ads/HouseTrailer.h"

namespace zen {
namespace {

using What = Quillon::Ads::AdEvent::What;

constexpr float kSkipAfterSeconds = 1;

}  // namespace

ZEN_REGISTER(HouseAds);

void HouseAds::Init(Setup setup) {
  mSetup = std::move(setup);
  ReportAvailability(AdsType::RewardedVideo);
  ReportAvailability(AdsType::OfferWall);
}

void HouseAds::SetOutcome(Outcome outcome) {
  // Only a step into or out of `None` alters what `IsAvailable` answers; from `Complete` to `Skip`
  // there is nothing to report.
  const bool changesAvailability = (outcome == Outcome::None) != (mOutcome == Outcome::None);
  mOutcome = outcome;
  if (changesAvailability) ReportAvailability(AdsType::RewardedVideo);
}

bool HouseAds::IsAvailable(AdsType type, const std::string& /*instanceId*/) const {
  return type == AdsType::OfferWall || mOutcome != Outcome::None;
}

void HouseAds::Show(AdsType type, const std::string& /*placement*/) {
  if (type == AdsType::OfferWall) {
    Report({type, What::Opened});
    return Report({type, What::Closed});
  }
  // With `Fail` the video counts as available, yet no trailer is pushed, so the show ends in
  // `ShowFailed` below.
  if (mOutcome == Outcome::Complete || mOutcome == Outcome::Skip) PlayTrailer(type);
  if (mTrailer) return;
  Report({.type = type, .what = What::ShowFailed, .error = "no video"});
  ReportAvailability(type);
}

void HouseAds::PlayTrailer(AdsType type) {
  mTrailer = CanvasManager::Push<HouseTrailer>(HouseTrailer::kUiId);
  if (!mTrailer) return;
  mTrailer->Play([this, type](bool watched) { OnTrailerClosed(type, watched); });
  if (mOutcome == Outcome::Skip) mTrailer->CloseAfter(kSkipAfterSeconds);
  Report({type, What::Opened});
  // The adapter stops its time-out at `Opened` for a rewarded video, but at `ShowSucceeded` for an
  // interstitial.
  Report({type, type == AdsType::RewardedVideo ? What::Started : What::ShowSucceeded});
}

void HouseAds::OnTrailerClosed(AdsType type, bool watched) {
  mTrailer = nullptr;
  if (watched && type == AdsType::RewardedVideo) {
    Report({type, What::Ended});
    Report({type, What::Rewarded});
  }
  Report({type, What::Closed});
  // The adapter marks the unit unavailable when a show ends, so it has to hear again that the next
  // video is ready.
  ReportAvailability(type);
}

void HouseAds::RequestOfferwallCredits() {
  Report({.type = AdsType::OfferWall, .what = What::Credited, .credits = {{{"credits", "0"}}}});
}

void HouseAds::SetApplicationPaused(bool paused) {
  // The adapter gives an interrupted show up, so the rest of it would be watched for nothing.
  if (paused && mTrailer) mTrailer->Pop();
}

void HouseAds::ReportLoad(AdsType type) const {
  Report({type, IsAvailable(type, {}) ? What::Loaded : What::LoadFailed});
}

void HouseAds::ReportAvailability(AdsType type) const {
  if (type != AdsType::Interstitial) Report({type, What::AvailabilityChanged, IsAvailable(type, {})});
}

void HouseAds::Report(AdEvent event) const {
  if (std::ranges::count(mSetup.units, event.type) == 0) return;
  // The listener is copied into the task, which therefore needs nothing from this object when it
  // runs.
  Background::Post(
      [listener = mSetup.listener, event = std::move(event)](const std::stop_token&) { listener(event); });
}

}  // namespace zen
