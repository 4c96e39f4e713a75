/*
 * Shows the price button that fits the offered fighter and acts on a press by the kind of price.
 * Offer stores the record and redraws, and the redraw is repeated after a casino update or a
 * video. Currency prices and videos go through FighterPurchase, while the casino and story kinds
 * lead to another menu or a hint.
 */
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
#include "menus/fighters/FighterPurchase.h"

namespace zen {
namespace {

constexpr const char* kLocation = GlobalInfo::UIMenuChooseFighter;

}  // namespace

ZEN_REGISTER(FighterPriceRow);

void FighterPriceRow::Awake() {
  for (const auto& [price, button] : BuyButton) {
    // The buttons share one handler, since the price type of the current fighter decides what a
    // press does.
    BindButton(*button, MenuSoundIndex::CLICK, [this] { OnBuyButtonClicked(); });
  }
}

void FighterPriceRow::OnEnable() {
  // A casino price shows a running count, such as "3/10 Spins", which would go stale without this.
  GameData::EventOnCasinoSpineUpdated.Subscribe(this, &FighterPriceRow::UpdateBuyButton);
}

void FighterPriceRow::OnDisable() { GameData::EventOnCasinoSpineUpdated.Unsubscribe(this); }

void FighterPriceRow::Offer(const ConfigFighterRecord& fighter) {
  mFighter = &fighter;
  UpdateBuyButton();
}

void FighterPriceRow::UpdateBuyButton() {
  // The event can arrive before the first Offer, when there is no fighter to show.
  if (!mFighter) return;
  for (const auto& [price, button] : BuyButton) button->SetActive(price == mFighter->price_type);
  const std::string text = FighterPurchase::PriceOf(*mFighter);
  // An unknown kind gives an empty text and is skipped, so at(), which throws for a missing key,
  // isn't asked for it.
  if (!text.empty()) PriceText.at(mFighter->price_type)->SetText(text);
}

void FighterPriceRow::OnBuyButtonClicked() {
  switch (mFighter->price_type) {
    case CurrencyType::ZENIE:
    case CurrencyType::DIAMOND: FighterPurchase::Buy(*mFighter, kLocation); break;
    case CurrencyType::ADS: UnlockByVideo(); break;
    case CurrencyType::WIN: break;
    case CurrencyType::CASINO: CanvasManager::Open(GlobalInfo::UIMenuCasino); break;
    case CurrencyType::STORY_MAP:
      MessagePopup::Show(FighterPurchase::kStoryTitle, FighterPurchase::StoryHint(*mFighter));
      break;
  }
}

void FighterPriceRow::UnlockByVideo() {
  if (!RewardedVideo::CheckAvailable(kLocation)) return;
  FighterPurchase::WatchVideo(*mFighter, GlobalInfo::UIPopupBuyFighter, kLocation,
                              [this] { UpdateBuyButton(); });
}

}  // namespace zen
