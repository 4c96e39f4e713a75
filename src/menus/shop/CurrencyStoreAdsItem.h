#pragma once

#include <string>

#include "data/GameEnums.h"
#include "framework/ui/BaseUIComp.h"

namespace zen {

class Button;
class Label;

/// Pays a fixed amount for each video, and a bonus on top the first time.
class CurrencyStoreAdsItem final : public BaseUIComp {
 public:
  /// Whatever the template says.
  static constexpr int kDiamondsPerVideo = 5;

  /// What comes on top of that amount now. All items of one currency share their first time.
  static int FirstTimeBonus(RewardType type, int amount);

  void Describe(Fields& fields) override;
  void Awake() override;
  void OnEnable() override { UpdateUI(); }

  /// The start of the location that its videos are reported under.
  std::string ParentLocation;

 private:
  void UpdateUI();
  void Watch();
  void Pay();

  RewardType AdsRewardType = RewardType::ZENIE;
  int AdsRewardAmount = 0;
  Ref<Label> ButtonText;
  Ref<Button> PackButton;
  // These two may be left out.
  Maybe<Ref<Label>> RewardAmount;
  Maybe<Ref<Object>> FirstTimeBonus_Text;
  Ref<Label> FirstTimeBonus_Amount;
};

}  // namespace zen
