/*
 * Sells a currency for watching a video. Watch requests the video, and its callback pays if the
 * video was completed and redraws the item either way. The first-time bonus hangs on a purchase
 * count in GameData, which UpdateUI reads to announce the bonus and Pay reads to grant it.
 */
#include "menus/shop/CurrencyStoreAdsItem.h"

#include "data/GameData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "menus/MenuActions.h"
#include "menus/ads/RewardedVideo.h"
#include "menus/main/MainMenu.h"

namespace zen {
namespace {

// The bonus comes on top of the normal amount, so a first video for 5 diamonds adds 10 and pays
// 15.
constexpr int kBonusFactor = 2;

// The purchase count is stored under this name. Changing its form would lose sight of earlier
// purchases and grant the bonus again.
std::string PackName(RewardType type) { return fmt::format("AdsItemPack_{}", EnumName(type)); }

}  // namespace

ZEN_REGISTER(CurrencyStoreAdsItem);

int CurrencyStoreAdsItem::FirstTimeBonus(RewardType type, int amount) {
  const bool first = type != RewardType::CHARACTER && GameData::I()->GetPurchaseTime(PackName(type)) <= 0;
  return first ? kBonusFactor * amount : 0;
}

void CurrencyStoreAdsItem::Describe(Fields& fields) {
  fields("AdsRewardType", AdsRewardType)("AdsRewardAmount", AdsRewardAmount);
  fields("RewardAmount", RewardAmount);
  fields("ButtonText", ButtonText)("PackButton", PackButton);
  fields("FirstTimeBonus_Text", FirstTimeBonus_Text);
  fields("FirstTimeBonus_Amount", FirstTimeBonus_Amount);
}

void CurrencyStoreAdsItem::Awake() {
  if (AdsRewardType == RewardType::DIAMOND) AdsRewardAmount = kDiamondsPerVideo;
  BindButton(*PackButton, MenuSoundIndex::CLICK, [this] { Watch(); });
}

void CurrencyStoreAdsItem::UpdateUI() {
  ButtonText->SetText("WATCH VIDEO");
  RewardAmount.IfSet([this](Label& amount) { amount.Format("x{}", AdsRewardAmount); });
  Object* const bonusText = FirstTimeBonus_Text.Get();
  // A bonus of 0 means there is none, and UpdateUI hides the labels for it.
  if (!bonusText) return;
  const int bonus = FirstTimeBonus(AdsRewardType, AdsRewardAmount);
  bonusText->SetActive(bonus > 0);
  FirstTimeBonus_Amount->SetActive(bonus > 0);
  FirstTimeBonus_Amount->Format("+{}", bonus);
}

void CurrencyStoreAdsItem::Watch() {
  const std::string item(EnumName(AdsRewardType));
  RewardedVideo::Request(fmt::format("{}_{}", ParentLocation, item), item, [this](bool completed) {
    if (completed) Pay();
    UpdateUI();
  });
}

void CurrencyStoreAdsItem::Pay() {
  // Worked out before PurchasePackage records the purchase, which would otherwise end the first
  // time too early.
  const int bonus = FirstTimeBonus(AdsRewardType, AdsRewardAmount);
  GameData::I()->ClaimReward(AdsRewardType, AdsRewardAmount + bonus, "shop_ads", ParentLocation,
                             /*hasPopup=*/true, nullptr, /*delayUpdateCurrency=*/bonus == 0);
  GameData::I()->PurchasePackage(PackName(AdsRewardType));
  // Lets the main menu's offer of diamonds for a video give way to others, now that the player has
  // taken one here.
  if (AdsRewardType == RewardType::DIAMOND) MainMenu::WithdrawDiamondOffer();
  TellTopBarOf(*PackButton);
}

}  // namespace zen
