#pragma once

#include "framework/ui/BaseUIMenu.h"

namespace zen {
class Label;
}

namespace zen::Quillon::UI {

/// Darkens and blocks everything while a service is busy. It builds itself, and is never on the stack.
class SystemLoadingPopup final : public BaseUIMenu {
 public:
  SystemLoadingPopup() : BaseUIMenu(eUILayer::AlwaysOnTop) {}

  void Awake() override;
  void Update() override;

 private:
  Ref<Label> mWaitText;
};

}  // namespace zen::Quillon::UI
