#pragma once

#include <functional>
#include <map>
#include <string>

namespace zen::Quillon::Ads {

enum class AdsType { Banner, Interstitial, RewardedVideo, InterstitialRewardedVideo, OfferWall, NUM };
enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// Told whether the ad was watched to its end.
using AdCallback = std::function<void(bool)>;
/// An offerwall's answer: each currency's name in lower case, and its amount as text.
using CreditReport = std::map<std::string, std::string>;

}  // namespace zen::Quillon::Ads

namespace zen {
using Quillon::Ads::AdCallback;
using Quillon::Ads::AdsType;
}  // namespace zen
