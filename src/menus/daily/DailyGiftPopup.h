#pragma once

#include <vector>

#include "data/RewardData.h"
#include "framework/ui/BaseUIMenu.h"

namespace zen {

class Button;
class DailyGiftItem;
class Label;
class Sprite;
struct ConfigDailyReward;

/// The gift calendar. Every way out of it takes today's gift: plain, or multiplied after a video.
class DailyGiftPopup final : public BaseUIMenu {
 public:
  DailyGiftPopup() : BaseUIMenu(eUILayer::Popup) {}

  void Describe(Fields& fields) override;
  void Need(Needs& needs) override;
  void Awake() override;
  void Init(const InitParams& params) override;
  void HandleSafeChoice() override;

  void UpdateAdsStatus(bool available);

 private:
  void UpdateUI();
  void DrawDay(int index, int claimedDays);
  void OnClaim(int multiplier);
  void ShowAdsDoubleReward();

  /// One for each entry of the calendar.
  std::vector<Ref<DailyGiftItem>> DailyGift;
  Ref<Button> ButtonClaim;
  Ref<Button> ButtonClaimAds;
  Ref<Label> ClaimAdsMultiplier;
  // These two tint a tile's background.
  Color NormalClaimTextColor;
  Color CurrentClaimTextColor;
  Color NormalClaimAmountTextColor;
  Color CurrentClaimAmountTextColor;
  /// For every day but the last.
  const Sprite* ClaimedBackgroundSprite = nullptr;
  const Sprite* SpecialBackgroundSprite = nullptr;

  const ConfigDailyReward* mConfig = nullptr;
  RewardData mCacheCurrentReward;
};

}  // namespace zen
