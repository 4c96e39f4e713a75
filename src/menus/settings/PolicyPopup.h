/*
 * Declares a popup with a single button and a static flag that tells other code whether it is
 * closed.
 */
#pragma once

#include "framework/ui/BaseUIMenu.h"

namespace zen {

class Button;

/// A privacy notice with one button.
class PolicyPopup final : public BaseUIMenu {
 public:
  // True from the start, so a run that never opens the popup reads as closed.
  static inline bool IsClosedPolicyPopup = true;

  PolicyPopup() : BaseUIMenu(eUILayer::Popup) {}

  void Describe(Fields& fields) override;
  void Awake() override;
  void Init(const InitParams& params) override;
  void Pop() override;
  void HandleSafeChoice() override;

 private:
  Ref<Button> ButtonOk;
};

}  // namespace zen
