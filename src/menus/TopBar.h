#pragma once

#include "data/GameEnums.h"
#include "framework/ui/BaseUIComp.h"

namespace zen {

class Label;

/// Shows the player's two currencies, and counts toward each new amount.
class TopBar final : public BaseUIComp {
 public:
  static constexpr float TotalLerpTime = 0.75F;

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

  void UpdateSoftCurrency();
  void UpdateHardCurrency();
  /// Popups say where their reward came from; the bar has no use for it.
  void SetPositionOnCanvas(Vec2 /*position*/) {}

 private:
  struct Counter {
    RewardType currency;
    Ref<Label> label{};
    int shown = 0;

    int Amount() const;
    void Show(int value);
  };

  static Routine Count(Counter* counter);

  Counter mSoft{RewardType::ZENIE};
  Counter mHard{RewardType::DIAMOND};
};

}  // namespace zen
