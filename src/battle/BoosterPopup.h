#pragma once

#include <array>

#include "data/GameEnums.h"
#include "framework/ui/BaseUIMenu.h"

namespace zen {

class Button;
class Label;

/// Offers the boosters before each match of a tournament, and leads on to that match.
class BoosterPopup final : public BaseUIMenu {
 public:
  BoosterPopup() : BaseUIMenu(eUILayer::Popup) {}

  void Describe(Fields& fields) override;
  void Awake() override;
  void Init(const InitParams& /*params*/) override { Refresh(); }
  void HandleSafeChoice() override;

  void UseBooster(BoosterType type);
  void ShowAds(BoosterType type);

 private:
  template <class T>
  using PerBooster = std::array<Ref<T>, kBoosterCount>;

  void Refresh() const;

  PerBooster<Label> RemainText;
  PerBooster<Label> ButtonText;
  PerBooster<Button> UseButton;
  Ref<Button> BackButton;
  Ref<Button> NextButton;
};

}  // namespace zen
