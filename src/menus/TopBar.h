#pragma once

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
    Ref<Label> label;
    int (*amount)() = nullptr;
    int shown = 0;

    void Show(int value);
  };

  static Routine Count(Counter* counter);

  Counter mSoft;
  Counter mHard;
};

}  // namespace zen
