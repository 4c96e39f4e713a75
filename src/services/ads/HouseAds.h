#pragma once

#include "engine/scene/Behaviour.h"
#include "services/ads/AdProvider.h"

namespace zen {

class HouseTrailer;

/// The ad provider that needs no account and no network: its one ad is a trailer for the game itself. It
/// reports from another thread, as a real network would. Its offerwall has no offers.
class HouseAds final : public Behaviour, public Quillon::Ads::AdProvider {
 public:
  /// How a video ends if the player does nothing. Only the driver chooses another than `Complete`.
  enum class Outcome { Complete, Skip, Fail, None };

  void SetOutcome(Outcome outcome);

  void Init(Setup setup) override;
  bool IsAvailable(AdsType type, const std::string& instanceId) const override;
  void LoadInterstitial() override { ReportLoad(AdsType::Interstitial); }
  void LoadBanner(bool /*top*/) override { ReportLoad(AdsType::Banner); }
  void HideBanner() override {}
  void Show(AdsType type, const std::string& placement) override;
  void RequestOfferwallCredits() override;
  void SetApplicationPaused(bool paused) override;

 private:
  using AdEvent = Quillon::Ads::AdEvent;

  void Report(AdEvent event) const;
  void ReportLoad(AdsType type) const;
  void ReportAvailability(AdsType type) const;
  void PlayTrailer(AdsType type);
  void OnTrailerClosed(AdsType type, bool watched);

  Setup mSetup;
  Outcome mOutcome = Outcome::Complete;
  Ref<HouseTrailer> mTrailer;  // while it shows
};

}  // namespace zen
