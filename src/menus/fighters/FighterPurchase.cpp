/*
 * Holds the price texts and the two ways to unlock a fighter from a menu. Buy takes the currency
 * and unlocks at once, while WatchVideo adds progress each time a video is completed. Both end in
 * the reward popup when the fighter is won.
 */
#include "menus/fighters/FighterPurchase.h"

#include "data/GameData.h"
#include "data/config/ConfigFighter.h"
#include "framework/popups/RewardPopup.h"
#include "menus/ads/RewardedVideo.h"
#include "services/analytics/GameTracking.h"

namespace zen::FighterPurchase {
namespace {

void Welcome(int id) { RewardPopup::Show(RewardType::CHARACTER, id, nullptr); }

}  // namespace

std::string PriceOf(const ConfigFighterRecord& fighter) {
  const int price = fighter.unlock_price;
  // Counted kinds show progress before the goal: 2 videos seen of 5 gives "2/5 Ads". A value
  // outside the listed kinds falls past the switch to the log.
  switch (fighter.price_type) {
    case CurrencyType::ZENIE:
    case CurrencyType::DIAMOND: return fmt::format("x{}", price);
    case CurrencyType::ADS:
      return fmt::format("{}/{} Ads", GameData::I()->GetAdsUnlockProgress(fighter.id), price);
    case CurrencyType::WIN: return fmt::format("0/{} Wins", price);
    case CurrencyType::CASINO: return fmt::format("{}/{} Spins", GameData::I()->CasinoSpinTime(), price);
    case CurrencyType::STORY_MAP: return fmt::format("Story Mode\nStage {} Reward", price);
  }
  Log::Error("Unhandle price type");
  return {};
}

std::string StoryHint(const ConfigFighterRecord& fighter) {
  return fmt::format("Defeat Boss at Story Mode Stage {} to ask the hero join your team.",
                     fighter.unlock_price);
}

bool Buy(const ConfigFighterRecord& fighter, const std::string& screen) {
  GameData& data = *GameData::I();
  // Any kind other than DIAMOND is charged as soft currency, so callers must pass only ZENIE or
  // DIAMOND prices.
  const bool diamonds = fighter.price_type == CurrencyType::DIAMOND;
  const std::string reason = fmt::format("fighter_{}", fighter.id);
  const int price = fighter.unlock_price;
  // Payment comes first, and a refused one returns before the unlock and the popup.
  if (!(diamonds ? data.UseHardCurrency(price, reason) : data.UseSoftCurrency(price, reason))) return false;
  data.UnlockFighter(fighter.id, diamonds ? FighterUnlockReason::DIAMOND : FighterUnlockReason::ZENIE,
                     screen);
  Welcome(fighter.id);
  return true;
}

void WatchVideo(const ConfigFighterRecord& fighter, const std::string& videoLocation,
                const std::string& screen, const Action& onEnded) {
  const std::string item = fmt::format("{}{}", GameTracking::kItemHero, fighter.id);
  // The id, screen and action are copied because the video can end after this call has returned,
  // when the caller's references may be gone.
  RewardedVideo::Show(videoLocation, item, [id = fighter.id, screen, onEnded](bool completed) {
    if (completed && GameData::I()->AddAdsUnlockProgress(id, screen)) Welcome(id);
    // Runs for an abandoned video as well, and after the progress is added, so the caller can
    // redraw from current data.
    onEnded();
  });
}

}  // namespace zen::FighterPurchase
