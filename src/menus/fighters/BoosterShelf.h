#pragma once

#include <array>

#include "data/GameEnums.h"
#include "framework/ui/BaseUIComp.h"

namespace zen {

class Button;
class Label;
class Sprite;

/// The roster's three boosters. One in stock is switched on by a tap; otherwise a video earns some.
class BoosterShelf final : public BaseUIComp {
 public:
  void Describe(Fields& fields) override;
  void Awake() override;
  void OnEnable() override { UpdateUIBooster(); }

 private:
  template <class T>
  using PerBooster = std::array<Ref<T>, kBoosterCount>;

  void OnBoosterClicked(BoosterType type);
  void UpdateUIBooster();

  PerBooster<Label> BoosterRemainText;
  PerBooster<Label> BoosterButtonText;
  PerBooster<Object> BoosterVideoIcon;
  PerBooster<Button> BoosterUseButton;
  /// None held, switched on, held.
  std::array<const Sprite*, 3> boosterStatusSprite{};
};

}  // namespace zen
