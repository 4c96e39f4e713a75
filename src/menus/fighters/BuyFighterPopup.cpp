/*
 * Fills a popup that offers one fighter and routes its buttons. Init picks the currency button or
 * the video button by the record's price type, and leaves both hidden when no id was given.
 * Decline closes the popup and then runs the caller's action, while Pay and Watch hand the work to
 * FighterPurchase and close the popup only if the fighter was bought or is now unlocked.
 */
#include "menus/fighters/BuyFighterPopup.h"

#include "data/GameData.h"
#include "data/GlobalInfo.h"
#include "data/config/ConfigDataManager.h"
#include "engine/anim/Portrait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menus/MenuActions.h"
#include "menus/ads/RewardedVideo.h"
#include "menus/fighters/FighterPurchase.h"

namespace zen {

ZEN_REGISTER(BuyFighterPopup);

void BuyFighterPopup::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields("ButtonNo", ButtonNo)("ButtonYes", ButtonYes)("AdsButtonYes", AdsButtonYes);
  fields("PriceText", PriceText)("AdsPriceText", AdsPriceText)("CurrencyImage", CurrencyImage);
  fields("CharacterAvatar", CharacterAvatar)("CharacterName", CharacterName);
}

void BuyFighterPopup::Awake() {
  BindButton(*ButtonNo, MenuSoundIndex::BACK, [this] { Decline(); });
  BindButton(*ButtonYes, MenuSoundIndex::CLICK, [this] { Pay(); });
  BindButton(*AdsButtonYes, MenuSoundIndex::CLICK, [this] { Watch(); });
}

void BuyFighterPopup::Init(const InitParams& params) {
  // With no fighter there is nothing to pay for, and No is the only button left.
  ButtonYes->SetActive(false);
  AdsButtonYes->SetActive(false);
  // Set before the early return, so that an action left from an earlier showing can't survive into
  // one without an id.
  mNoCallback = params.Callback(1);
  if (params.Empty()) return Log::Error("[BuyFighterPopup] Not enough params");

  mConfig = &ConfigDataManager::Fighter(params.Get<int>(0));
  CharacterAvatar->SetSkin(mConfig->avatar_full);
  CharacterName->SetText(mConfig->name);
  if (mConfig->price_type == CurrencyType::ADS) {
    AdsButtonYes->SetActive(true);
    UpdateAds();
  } else {
    ButtonYes->SetActive(true);
    CurrencyImage->sprite = GlobalInfo::I()->RewardIcon.at(IndexOf(mConfig->price_type));
    PriceText->SetText(FighterPurchase::PriceOf(*mConfig));
  }
}

void BuyFighterPopup::HandleSafeChoice() { ButtonNo->Click(); }

void BuyFighterPopup::UpdateAds() {
  if (mConfig->price_type == CurrencyType::ADS) AdsPriceText->SetText(FighterPurchase::PriceOf(*mConfig));
}

void BuyFighterPopup::Decline() {
  Pop();
  // The member is emptied before the action runs, so one Init leads to at most one call, and an
  // action that sets a new callback here doesn't have it wiped afterwards.
  RunIfSet(std::exchange(mNoCallback, nullptr));
}

void BuyFighterPopup::Pay() {
  if (FighterPurchase::Buy(*mConfig, UIIdentifier)) Pop();
}

void BuyFighterPopup::Watch() {
  if (!RewardedVideo::CheckAvailable(UIIdentifier)) return;
  FighterPurchase::WatchVideo(*mConfig, UIIdentifier, UIIdentifier, [this] {
    UpdateAds();
    // Asks GameData and not whether the video was completed, since one video may be just a step:
    // at "2/5 Ads" the popup stays open for the next.
    if (GameData::I()->IsUnlockedFighter(mConfig->id)) Pop();
  });
}

}  // namespace zen
