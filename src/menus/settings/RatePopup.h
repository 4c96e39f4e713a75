#pragma once

#include "framework/ui/BaseUIMenu.h"

namespace zen {

class Button;

/// Asks the player to rate the game on its store page.
class RatePopup final : public BaseUIMenu {
 public:
  /// Without a store page the popup has no Yes, and isn't worth opening.
  static bool HasStore();

  RatePopup() : BaseUIMenu(eUILayer::Popup) {}

  void Describe(Fields& fields) override;
  void Awake() override;
  void Pop() override;
  void HandleSafeChoice() override;

 private:
  void RateGame();

  Ref<Button> ButtonNo;
  Ref<Button> ButtonYes;
};

}  // namespace zen
