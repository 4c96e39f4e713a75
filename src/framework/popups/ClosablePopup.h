#pragma once

#include "framework/ui/BaseUIMenu.h"

namespace zen {

class Button;

/// A popup that its `BackButton`, or the back key, closes with the BACK sound.
class ClosablePopup : public BaseUIMenu {
 public:
  ClosablePopup() : BaseUIMenu(eUILayer::Popup) {}

  void Describe(Fields& fields) override;
  void Awake() override;
  void Pop() override;
  void HandleSafeChoice() override;

 private:
  Ref<Button> BackButton;
};

}  // namespace zen
