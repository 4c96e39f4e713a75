#include "menus/fighters/FighterPriceRow.h"

#include "data/GameData.h"
#include "data/GlobalInfo.h"
#include "data/config/ConfigFighter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/popups/MessagePopup.h"
#include "framework/popups/RewardPopup.h"
#include "framework/ui/CanvasManager.h"
#include "menus/MenuActions.h"
#include "menus/ads/RewardedVideo.h"
#include "services/analytics/GameTracking.h"

namespace zen {
namespace {

constexpr const char* kLocation = GlobalInfo::UIMenuChooseFighter;

std::string PriceOf(const ConfigFighterRecord& fighter) {
  const int price = fighter.unlock_price;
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

void Welcome(int id) { RewardPopup::Show(RewardType::CHARACTER, id, nullptr); }

void Buy(const ConfigFighterRecord& fighter) {
  GameData& data = *GameData::I();
  const bool zenie = fighter.price_type == CurrencyType::ZENIE;
  const std::string reason = fmt::format("fighter_{}", fighter.id);
  const int price = fighter.unlock_price;
  if (!(zenie ? data.UseSoftCurrency(price, reason) : data.UseHardCurrency(price, reason))) return;
  data.UnlockFighter(fighter.id, zenie ? FighterUnlockReason::ZENIE : FighterUnlockReason::DIAMOND,
                     kLocation);
  Welcome(fighter.id);
}

}  // namespace

ZEN_REGISTER(FighterPriceRow);

void FighterPriceRow::Awake() {
  for (const auto& [price, button] : BuyButton) {
    BindButton(*button, MenuSoundIndex::CLICK, [this] { OnBuyButtonClicked(); });
  }
}

void FighterPriceRow::OnEnable() {
  GameData::EventOnCasinoSpineUpdated.Subscribe(this, &FighterPriceRow::UpdateBuyButton);
}

void FighterPriceRow::OnDisable() { GameData::EventOnCasinoSpineUpdated.Unsubscribe(this); }

void FighterPriceRow::Offer(const ConfigFighterRecord& fighter) {
  mFighter = &fighter;
  UpdateBuyButton();
}

void FighterPriceRow::UpdateBuyButton() {
  if (!mFighter) return;
  for (const auto& [price, button] : BuyButton) button->SetActive(price == mFighter->price_type);
  const std::string text = PriceOf(*mFighter);
  if (!text.empty()) PriceText.at(mFighter->price_type)->SetText(text);
}

void FighterPriceRow::OnBuyButtonClicked() {
  switch (mFighter->price_type) {
    case CurrencyType::ZENIE:
    case CurrencyType::DIAMOND: Buy(*mFighter); break;
    case CurrencyType::ADS: UnlockByVideo(); break;
    case CurrencyType::WIN: break;
    case CurrencyType::CASINO: CanvasManager::Push(GlobalInfo::UIMenuCasino); break;
    case CurrencyType::STORY_MAP:
      MessagePopup::Show("Story Mode Reward!",
                         fmt::format("Defeat Boss at Story Mode Stage {} to ask the hero join your team.",
                                     mFighter->unlock_price));
      break;
  }
}

void FighterPriceRow::UnlockByVideo() {
  if (!RewardedVideo::CheckAvailable(kLocation)) return;
  const int id = mFighter->id;
  const std::string item = fmt::format("{}{}", GameTracking::kItemHero, id);
  RewardedVideo::Show(GlobalInfo::UIPopupBuyFighter, item, [this, id](bool completed) {
    if (completed && GameData::I()->AddAdsUnlockProgress(id, kLocation)) Welcome(id);
    UpdateBuyButton();
  });
}

}  // namespace zen
