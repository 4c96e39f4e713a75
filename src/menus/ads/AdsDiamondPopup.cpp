/*
 * Offers a fixed number of diamonds for a video. Yes requests the video and leaves the popup open
 * until the result comes; `OnVideoEnded` then pays if it was completed, withdraws the main menu's
 * offer and closes. No closes without withdrawing the offer.
 */
#include "menus/ads/AdsDiamondPopup.h"

#include "data/GameData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "menus/MenuActions.h"
#include "menus/ads/RewardedVideo.h"
#include "menus/main/MainMenu.h"
#include "menus/shop/CurrencyStoreAdsItem.h"

namespace zen {
namespace {

constexpr int kDiamonds = CurrencyStoreAdsItem::kDiamondsPerVideo;

int Bonus() { return CurrencyStoreAdsItem::FirstTimeBonus(RewardType::DIAMOND, kDiamonds); }

}  // namespace

ZEN_REGISTER(AdsDiamondPopup);

void AdsDiamondPopup::Describe(Fields& fields) {
  BaseUIMenu::Describe(fields);
  fields("ButtonYes", ButtonYes)("ButtonNo", ButtonNo);
  fields("RewardAmount", RewardAmount)("FirstTimeBonus_Amount", FirstTimeBonus_Amount);
}

void AdsDiamondPopup::Awake() {
  BindButton(*ButtonNo, MenuSoundIndex::BACK, [this] { Pop(); });
  BindButton(*ButtonYes, MenuSoundIndex::CLICK, [this] {
    RewardedVideo::Request(UIIdentifier, std::string(EnumName(RewardType::DIAMOND)),
                           [this](bool completed) { OnVideoEnded(completed); });
  });
}

void AdsDiamondPopup::OnEnable() {
  RewardAmount->Format("x{}", kDiamonds);
  // Hidden without a bonus, so the player doesn't see "+0".
  FirstTimeBonus_Amount->SetActive(Bonus() > 0);
  FirstTimeBonus_Amount->Format("First Time Bonus +{}", Bonus());
}

// Goes through the No button, so its sound and closing stay defined in one place.
void AdsDiamondPopup::HandleSafeChoice() { ButtonNo->Click(); }

void AdsDiamondPopup::OnVideoEnded(bool completed) {
  if (completed) {
    GameData::I()->ClaimReward(RewardType::DIAMOND, kDiamonds + Bonus(), "shop_ads", UIIdentifier,
                               /*hasPopup=*/true);
  }
  // Reached after an uncompleted video too, so that attempt ends the offer without pay.
  MainMenu::WithdrawDiamondOffer();
  Pop();
}

}  // namespace zen
