/*
 * Carries a win's reward from debt to payment. Owe registers a callback that pays the plain amount
 * if the player never chooses. ClaimPlain and ClaimByVideo both end in Pay, which closes the offer
 * before it credits the profile, and both refuse to start unless the choosing flag is set, so one
 * reward isn't claimed twice. The follow-up offers run apart from this, on a routine of their own.
 */
#include "battle/results/VictoryPopup.h"

#include <utility>

#include "boot/GameManager.h"
#include "data/DailyTaskManager.h"
#include "data/GameData.h"
#include "data/GlobalInfo.h"
#include "data/config/ConfigDataManager.h"
#include "engine/core/Text.h"
#include "framework/ui/CanvasManager.h"
#include "menus/ads/RewardedVideo.h"
#include "menus/fighters/FighterMessagePopup.h"
#include "services/ads/GameAds.h"
#include "services/analytics/GameTracking.h"

namespace zen {
namespace {

constexpr float kFollowUpDelay = 0.0001F;
constexpr std::array kWinsThatAskForRating{3, 6, 9};
// A reward's reason is the mode's name and one of these.
constexpr std::string_view kPlainSuffix = "_normal";
constexpr std::string_view kVideoSuffix = "_ads";

std::string Reason(std::string_view suffix) {
  return ToLower(EnumName(GameData::I()->CurrentGameMode())).append(suffix);
}

// The count has to match exactly: the third, sixth and ninth wins ask, the tenth doesn't. A set
// RateStatus stops the question for good.
bool IsRatingDue() {
  const GameData& profile = *GameData::I();
  return !profile.RateStatus() && std::ranges::count(kWinsThatAskForRating, profile.GetWinCount()) > 0;
}

// Relies on the order of CurrencyType: a kind placed after ADS counts as not for sale.
bool IsForSale(int fighterId) {
  return ConfigDataManager::Fighter(fighterId).price_type <= CurrencyType::ADS;
}

void ShowTrialCooldown(int fighterId) {
  const std::string wait = Utility::TimeFormat(DailyTaskManager::I()->NextResetRemainSeconds());
  const std::string text =
      fmt::format("Come back tomorrow for more trial fighters!\nCooldown time {}s", wait);
  auto* const popup =
      CanvasManager::Open<FighterMessagePopup>(GlobalInfo::UIPopupFighterMessage, {"", text, nullptr});
  if (popup) popup->SetCharacter(fighterId);
}

}  // namespace

void VictoryPopup::Init(const InitParams& /*params*/) {
  mViewAdsReward = false;
  mChoosing = true;
}

// Owe's callback holds this popup, so it must be forgotten before the popup is gone.
void VictoryPopup::OnDestroy() { OwedRewards::Forget(std::exchange(mOwedReward, {})); }

void VictoryPopup::ScheduleFollowUp() {
  // The routine belongs to GameManager and its lambda captures nothing, so it doesn't need this
  // screen to be still there.
  GameManager::I()->StartRoutine(Utility::CRDelayFunction(kFollowUpDelay, [] {
    if (IsRatingDue()) {
      CanvasManager::Open(GlobalInfo::UIPopupRate);
    } else {
      CheckFreeTryPromo();
    }
  }));
}

void VictoryPopup::CheckFreeTryPromo() {
  const int fighterId = GameManager::I()->P1FighterID.at(0);
  if (GameData::I()->IsUnlockedFighter(fighterId)) return;
  Action onDeclined;
  // Stays empty while a trial is left today, and then a refusal is followed by no notice. A
  // fighter that isn't for sale skips the purchase popup and goes straight to this step.
  if (!DailyTaskManager::I()->CanFreeTry()) onDeclined = [fighterId] { ShowTrialCooldown(fighterId); };
  if (IsForSale(fighterId)) {
    CanvasManager::Open(GlobalInfo::UIPopupBuyFighter, {fighterId, onDeclined});
  } else {
    RunIfSet(onDeclined);
  }
}

void VictoryPopup::Owe(RewardType type, int amount) {
  mOwedReward = OwedRewards::Add([=, this] { Pay(type, amount, kPlainSuffix, nullptr); });
}

// May run twice for one reward, from Pay and again as the screen is left, so forgetting the same
// id again has to be harmless.
void VictoryPopup::CloseOffer() {
  SetChoosing(false);
  OwedRewards::Forget(mOwedReward);
}

void VictoryPopup::ClaimPlain(RewardType type, int amount, Action next) {
  if (IsChoosing()) Pay(type, amount, kPlainSuffix, std::move(next));
}

void VictoryPopup::ClaimByVideo(RewardType type, int amount, std::string_view item, Action next) {
  if (!IsChoosing() || !RewardedVideo::CheckAvailable(UIIdentifier)) return;
  // Blocks a second claim while the video runs. The debt is left standing, so closing the game
  // during the video still pays the plain reward.
  SetChoosing(false);
  const bool isFighter = type == RewardType::CHARACTER;
  const std::string itemName = isFighter ? fmt::format("{}{}", GameTracking::kItemHero, amount)
                                         : fmt::format("{}{}", GameTracking::kItemDouble, item);
  RewardedVideo::Show(UIIdentifier, itemName, [=, this](bool completed) {
    if (!completed) return SetChoosing(true);
    // Set before Pay, which reads it for the story's flag.
    mViewAdsReward = true;
    // A currency of 50 pays 100. A fighter's amount is an id, and doubling it would hand out a
    // different fighter.
    Pay(type, isFighter ? amount : 2 * amount, kVideoSuffix, next);
  });
}

void VictoryPopup::Pay(RewardType type, int amount, std::string_view reasonSuffix, Action next) {
  CloseOffer();
  GameData& profile = *GameData::I();
  profile.ClaimReward(type, amount, Reason(reasonSuffix), UIIdentifier, /*hasPopup=*/true, std::move(next));
  if (profile.CurrentGameMode() == GameMode::STORY) {
    profile.storyModeAdReward = mViewAdsReward && type != RewardType::CHARACTER;
  }
}

void VictoryPopup::PayUnseen(RewardType type, int amount, const std::string& location) {
  GameData::I()->ClaimReward(type, amount, Reason(kPlainSuffix), location, /*hasPopup=*/false);
}

BattleExit::Departure VictoryPopup::Victory(std::string menu, bool videoPaid) {
  return {.menu = std::move(menu),
          .report = GameTracking::TrackWinMode,
          .interstitial = videoPaid ? "" : GameAds::INTERSTITIAL_LOCATION_END};
}

}  // namespace zen
