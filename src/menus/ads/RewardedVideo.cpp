/*
 * Checks for a rewarded video, shows it and turns its outcome into a reward multiplier.
 * OfferDouble opens the popup, and only a Yes goes on through Request, CheckAvailable and Show to
 * the ads manager.
 */
#include "menus/ads/RewardedVideo.h"

#include "framework/popups/MessagePopup.h"
#include "menus/ads/AdsMessagePopup.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/GameTracking.h"

namespace zen::RewardedVideo {

bool CheckAvailable(const std::string& location) {
  if (AdsManager::I()->IsRewardAvailable(location)) return true;
  MessagePopup::Show(
      "No Reward Ads",
      "There is no reward ads available right now. Please check your internet connection or return later!");
  return false;
}

void Show(const std::string& location, const std::string& item, const OnEnded& onEnded) {
  // A false return is turned into a failed video here, so that the caller isn't left waiting for
  // an answer.
  if (!AdsManager::I()->ShowRewardVideo(onEnded, location, item)) onEnded(false);
}

bool Request(const std::string& location, const std::string& item, const OnEnded& onEnded) {
  if (!CheckAvailable(location)) return false;
  Show(location, item, onEnded);
  return true;
}

void OfferDouble(const std::string& location, RewardType type, int amount,
                 const std::function<void(int multiplier)>& claim, const Action& onNoVideo) {
  const auto watch = [=] {
    const auto onEnded = [claim](bool completed) { claim(completed ? 2 : 1); };
    const std::string item = fmt::format("{}{}", GameTracking::kItemDouble, EnumName(type));
    // Request leaves onEnded uncalled when it fails, so claim doesn't run and onNoVideo has to
    // settle the reward.
    if (!Request(location, item, onEnded)) RunIfSet(onNoVideo);
  };
  const auto decline = [claim] { claim(1); };
  AdsMessagePopup::Offer(AdsMessagePopup::kDoubleRewardText, type, amount, decline, watch);
}

}  // namespace zen::RewardedVideo
