/*
 * Shows a ladder of gifts and hands them out one after another. The count of claimed gifts in the
 * game data doubles as the index of the next one, and each row's state is drawn from it. A click
 * requests a video, whose result pays the gift, records the claim and redraws the rows.
 */
#include "menus/ads/AdsGiftPopup.h"

#include "data/GameData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "menus/MenuActions.h"
#include "menus/ads/RewardedVideo.h"
#include "services/ads/AdsManager.h"

namespace zen {
namespace {

std::size_t GiftsClaimed() { return static_cast<std::size_t>(GameData::I()->GetAdsGiftClaimed()); }

}  // namespace

ZEN_REGISTER(AdsGiftPopup);

void AdsGiftPopup::Describe(Fields& fields) {
  ClosablePopup::Describe(fields);
  fields("RewardConfig", RewardConfig);
  fields("RewardAmountText", RewardAmountText);
  fields("GoldIcon", GoldIcon)("DiamondIcon", DiamondIcon)("UseButton", UseButton);
  fields("AdsText", AdsText)("StatusText", StatusText);
}

void AdsGiftPopup::Awake() {
  for (std::size_t i = 0; i < RewardConfig.size(); ++i) {
    const bool diamonds = RewardConfig[i]._Type == RewardType::DIAMOND;
    RewardAmountText[i]->Format("+{}", RewardConfig[i].CurrentAmount());
    DiamondIcon[i]->SetActive(diamonds);
    GoldIcon[i]->SetActive(!diamonds);
    // The buttons share one handler, which needs no index: only the next gift's button is
    // interactable, and the count tells which gift that is.
    BindButton(*UseButton[i], MenuSoundIndex::CLICK, [this] { ClaimNext(); });
  }
  ClosablePopup::Awake();
}

void AdsGiftPopup::OnEnable() {
  AdsManager::EventOnRewardAdsChanged.Subscribe(this, [this](bool /*available*/) { UpdateUI(); });
}

void AdsGiftPopup::OnDisable() { AdsManager::EventOnRewardAdsChanged.Unsubscribe(this); }

void AdsGiftPopup::Init(const InitParams& /*params*/) { UpdateUI(); }

void AdsGiftPopup::UpdateUI() {
  const std::size_t next = GiftsClaimed();
  for (std::size_t i = 0; i < RewardConfig.size(); ++i) {
    // With 2 claimed, rows 0 and 1 read "CLAIMED", row 2 is open and later rows read "LOCK". Once
    // the count equals the number of rows, none is open.
    UseButton[i]->interactable = i == next;
    AdsText[i]->SetActive(i == next);
    StatusText[i]->SetActive(i != next);
    StatusText[i]->SetText(i < next ? "CLAIMED" : "LOCK");
  }
}

void AdsGiftPopup::ClaimNext() {
  // The gift is chosen now and copied into the callback, so the video pays the one it was
  // requested for. `at` throws when no gift is left.
  const RewardData gift = RewardConfig.at(GiftsClaimed());
  RewardedVideo::Request(UIIdentifier, std::string(EnumName(gift._Type)), [this, gift](bool completed) {
    if (completed) {
      GameData::I()->ClaimReward(gift._Type, gift.CurrentAmount(), "adsgift", UIIdentifier,
                                 /*hasPopup=*/true);
      GameData::I()->ClaimOneAdsGift();
    }
    UpdateUI();
  });
}

}  // namespace zen
