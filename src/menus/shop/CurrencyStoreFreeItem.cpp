/*
 * Hands out a small gift and then counts down to the next one. SecondsLeft reads the due time from
 * GameData, and UpdateUI turns it into either a claim button or a locked one with a clock. Claim
 * pays, starts the cooldown and redraws, which locks the button again.
 */
#include "menus/shop/CurrencyStoreFreeItem.h"

#include "data/GameData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "menus/MenuActions.h"

namespace zen {
namespace {

constexpr int kZenieGift = 20;
constexpr int kDiamondGift = 5;
// Ten hours in seconds, 36000.
constexpr int kCooldown = 10 * 60 * 60;

}  // namespace

ZEN_REGISTER(CurrencyStoreFreeItem);

void CurrencyStoreFreeItem::Describe(Fields& fields) {
  fields("FreeRewardType", FreeRewardType)("PackButton", PackButton);
  fields("ButtonText", ButtonText);
  fields("RewardAmount", RewardAmount)("ClockImage", ClockImage);
}

void CurrencyStoreFreeItem::Awake() {
  RewardAmount->Format("x{}", Amount());
  BindButton(*PackButton, MenuSoundIndex::CLICK, [this] { Claim(); });
}

void CurrencyStoreFreeItem::Update() {
  // Runs the countdown only while the button is locked. The update that finds the gift due unlocks
  // the button, and the polling rests until Claim locks it again.
  if (!PackButton->interactable) UpdateUI();
}

int CurrencyStoreFreeItem::Amount() const {
  switch (FreeRewardType) {
    case RewardType::ZENIE: return kZenieGift;
    case RewardType::DIAMOND: return kDiamondGift;
    default: return 0;
  }
}

double CurrencyStoreFreeItem::SecondsLeft() const {
  switch (FreeRewardType) {
    case RewardType::ZENIE: return Utility::SecondsUntil(GameData::I()->NextFreeZenieTime());
    case RewardType::DIAMOND: return Utility::SecondsUntil(GameData::I()->NextFreeDiamondTime());
    default: return 0;
  }
}

void CurrencyStoreFreeItem::UpdateUI() {
  const double secondsLeft = SecondsLeft();
  // A type without a gift has 0 seconds left as well, so the amount is tested too, which keeps its
  // button locked.
  const bool due = Amount() > 0 && secondsLeft <= 0;
  PackButton->interactable = due;
  ButtonText->SetText(due ? "CLAIM" : Utility::TimeFormat(secondsLeft));
  ClockImage->SetActive(!due);
}

void CurrencyStoreFreeItem::Claim() {
  GameData& data = *GameData::I();
  data.ClaimReward(FreeRewardType, Amount(), "shop_free", ParentLocation, /*hasPopup=*/true, nullptr,
                   /*delayUpdateCurrency=*/true);
  // The cooldown has to start before UpdateUI below, or the gift would still look due and could be
  // claimed again.
  if (FreeRewardType == RewardType::ZENIE) data.UseFreeZenie(kCooldown);
  if (FreeRewardType == RewardType::DIAMOND) data.UseFreeDiamond(kCooldown);
  TellTopBarOf(*PackButton);
  UpdateUI();
}

}  // namespace zen
