#pragma once

#include <string>

#include "data/GameEnums.h"
#include "framework/ui/BaseUIComp.h"

namespace zen {

class Button;
class Label;

/// A small gift of one currency, which comes back ten hours after it was taken.
class CurrencyStoreFreeItem final : public BaseUIComp {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void OnEnable() override { UpdateUI(); }
  void Update() override;

  /// Where the gift is reported as taken.
  std::string ParentLocation;

 private:
  /// 0 for a type that has no gift.
  int Amount() const;
  double SecondsLeft() const;
  void UpdateUI();
  void Claim();

  RewardType FreeRewardType = RewardType::ZENIE;
  Ref<Label> ButtonText;
  Ref<Button> PackButton;
  Ref<Label> RewardAmount;
  Ref<Object> ClockImage;
};

}  // namespace zen
