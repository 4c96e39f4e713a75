#pragma once

#include "framework/ui/BaseUIMenu.h"

namespace zen {

class Button;

/// The controls help, for touch and for the keyboard. All that it says is in its template.
class ControlPopup final : public BaseUIMenu {
 public:
  ControlPopup() : BaseUIMenu(eUILayer::Popup) {}

  void Describe(Fields& fields) override;
  void Awake() override;
  void HandleSafeChoice() override;

 private:
  Ref<Button> BackButton;
};

}  // namespace zen
