#pragma once

#include "framework/ui/BaseUIMenu.h"

namespace zen {

class Button;
class Label;

/// The main menu's offer of diamonds for a video. It pays the store's first-time bonus, without using it up.
class AdsDiamondPopup final : public BaseUIMenu {
 public:
  AdsDiamondPopup() : BaseUIMenu(eUILayer::Popup) {}

  void Describe(Fields& fields) override;
  void Awake() override;
  void OnEnable() override;
  void HandleSafeChoice() override;

 private:
  void OnVideoEnded(bool completed);

  Ref<Button> ButtonYes;
  Ref<Button> ButtonNo;
  Ref<Label> RewardAmount;
  Ref<Label> FirstTimeBonus_Amount;
};

}  // namespace zen
