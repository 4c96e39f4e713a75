#pragma once

#include "framework/ui/BaseUIMenu.h"

namespace zen {

class Button;
class Label;

/// Asks the player to rate the game on its store page. Without one, it only says thank you.
class RatePopup final : public BaseUIMenu {
 public:
  RatePopup() : BaseUIMenu(eUILayer::Popup) {}

  void Describe(Fields& fields) override;
  void Awake() override;
  void Pop() override;
  void HandleSafeChoice() override;

 private:
  void RateGame();

  Ref<Button> ButtonNo;
  Ref<Button> ButtonYes;
  Ref<Label> TitleText;
  Ref<Label> ContentText;
  Ref<Label> ButtonNoText;
};

}  // namespace zen
