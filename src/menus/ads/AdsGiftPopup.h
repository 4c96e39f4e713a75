#pragma once

#include <array>

#include "data/ProfileRecord.h"
#include "data/RewardData.h"
#include "framework/popups/ClosablePopup.h"

namespace zen {

class Button;
class Label;

/// A ladder of gifts, taken in order, for one video each.
class AdsGiftPopup final : public ClosablePopup {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Init(const InitParams& params) override;

 private:
  template <class T>
  using PerGift = std::array<T, ProfileRecord::kMaxAdsGift>;

  void UpdateUI();
  void ClaimNext();

  PerGift<RewardData> RewardConfig;
  PerGift<Ref<Label>> RewardAmountText;
  PerGift<Ref<Object>> GoldIcon;
  PerGift<Ref<Object>> DiamondIcon;
  PerGift<Ref<Button>> UseButton;
  /// The button's face while its gift is the next one; `StatusText` is its face otherwise.
  PerGift<Ref<Object>> AdsText;
  PerGift<Ref<Label>> StatusText;
};

}  // namespace zen
