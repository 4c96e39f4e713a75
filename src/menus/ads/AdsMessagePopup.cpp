/*
 * Shows a message with yes and no actions and a picture of the reward on offer. `Offer` opens the
 * popup with the texts and actions, and then `SetReward` fills in either the fighter or the
 * currency rows. `Init` has to come before `SetReward`, because it hides both.
 */
#include "menus/ads/AdsMessagePopup.h"

#include "data/GlobalInfo.h"
#include "data/config/ConfigDataManager.h"
#include "engine/anim/Portrait.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/ui/CanvasManager.h"

namespace zen {
namespace {

// "ADS", the text, the no action and the yes action, as `Offer` passes them.
constexpr std::size_t kParamCount = 4;

}  // namespace

ZEN_REGISTER(AdsMessagePopup);

void AdsMessagePopup::Offer(std::string text, RewardType type, int amount, Action onNo, Action onYes) {
  const InitParams params{"ADS", std::move(text), std::move(onNo), std::move(onYes)};
  // If the popup doesn't open, the offer is dropped and neither action is called here.
  if (auto* popup = CanvasManager::Open<AdsMessagePopup>(GlobalInfo::UIPopupAdsMessage, params)) {
    popup->SetReward(type, amount);
  }
}

void AdsMessagePopup::Describe(Fields& fields) {
  MessagePopup::Describe(fields);
  fields("FighterImage", FighterImage)("CurrencyRows", CurrencyRows);
  fields("RewardImage", RewardImage)("RewardAmount", RewardAmount);
}

void AdsMessagePopup::Init(const InitParams& params) {
  if (params.Size() < kParamCount) Log::Error("[AdsMessagePopup] Not enough params");
  ShowMessage(params);
  FighterImage->SetActive(false);
  CurrencyRows->SetActive(false);
}

void AdsMessagePopup::SetReward(RewardType type, int amount) {
  if (type == RewardType::CUSTOM) return Log::Error("Not support");
  const bool isFighter = type == RewardType::CHARACTER;
  // For a fighter, `amount` is the key of its record, not a quantity. Without a record the
  // portrait stays hidden.
  const ConfigFighterRecord* const fighter =
      isFighter ? ConfigDataManager::configFighter->GetRecord(amount) : nullptr;
  FighterImage->SetActive(fighter != nullptr);
  if (fighter) FighterImage->SetSkin(fighter->avatar_full);

  CurrencyRows->SetActive(!isFighter);
  for (std::size_t row = 0; !isFighter && row < RewardAmount.size(); ++row) {
    RewardImage[row]->sprite = GlobalInfo::I()->RewardIcon.at(IndexOf(type));
    // Each row shows a further multiple: an amount of 50 gives 50 in the first and 100 in the
    // second. The cast makes the product 64 bits wide, so it can't overflow an int.
    RewardAmount[row]->SetNumber(amount * static_cast<std::int64_t>(row + 1));
  }
}

}  // namespace zen
